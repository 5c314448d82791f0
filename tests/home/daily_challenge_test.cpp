/*
 * Checks the daily challenge from the bottom up: the record of cleared days, the trophy picture,
 * the month data, the decorations and finally the whole screen on a headless engine. The screen
 * tests publish a data bundle in a local folder or on a test server, boot a home scene, open the
 * challenge and step frames until the data has come or failed. Today's date, the record, the
 * downloader and the services are process-wide, so the fixture resets them around each test. A
 * bundle or a server fault has to be in place before the boot, because the download can begin
 * before the screen is opened.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <nlohmann/json.hpp>
#include <thread>

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameTemplate.h"
#include "core/records/DebugModeSettings.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/HorizontalScrollSnap.h"
#include "engine/ui/Image.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/calendar/DateSelector.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIProperties.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "home/dailychallenge/DailyChallengeData.h"
#include "home/dailychallenge/DailyChallengeDataDownloader.h"
#include "home/dailychallenge/DailyChallengeDecoratorManager.h"
#include "home/dailychallenge/DailyChallengeRecord.h"
#include "home/dailychallenge/DailyChallengeScreenBuilder.h"
#include "home/dailychallenge/DailyStar.h"
#include "home/dailychallenge/HandleChallengeClear.h"
#include "home/dailychallenge/HomeDailyChallengeButton.h"
#include "home/dailychallenge/MonthlyTrophy.h"
#include "home/dailychallenge/MonthlyUIController.h"
#include "home/screen/HomeScreen.h"
#include "platform/device/DeviceInfo.h"
#include "platform/download/BundleHash.h"
#include "shell/boot/GameStartChannel.h"
#include "skin_model/model/Equipment.h"
#include "tests/engine/TestSupport.h"
#include "tests/support/BundleServer.h"
#include "tests/support/FakeInGameConfig.h"

using Korvi::DateTime;
using zolt::DailyChallengeRecord;
using zolt::TrophyLevel;

namespace {

// ---- The record and its trophies ----

TEST(DailyChallengeRecordTest, TrophyLevelsByClearedDays) {
  // cleared is a number of days counted from the 1st, not a day of the month to look up.
  struct Case {
    int year, month, cleared;
    TrophyLevel level;
  };
  // The rows sit on both sides of each limit: every day of the month is gold, 20 days silver, 10
  // bronze, fewer iron. Gold follows the real length of the month, so 28 days are gold in February
  // 2023 but silver in the leap February of 2024.
  const Case cases[] = {
      {2023, 2, 28, TrophyLevel::GOLD},   {2023, 2, 27, TrophyLevel::SILVER}, {2024, 2, 29, TrophyLevel::GOLD},
      {2024, 2, 28, TrophyLevel::SILVER}, {2021, 4, 30, TrophyLevel::GOLD},   {2021, 4, 29, TrophyLevel::SILVER},
      {2021, 3, 30, TrophyLevel::SILVER}, {2021, 3, 31, TrophyLevel::GOLD},   {2021, 3, 20, TrophyLevel::SILVER},
      {2021, 3, 19, TrophyLevel::BRONZE}, {2021, 3, 10, TrophyLevel::BRONZE}, {2021, 3, 9, TrophyLevel::IRON},
      {2021, 3, 0, TrophyLevel::IRON},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.year) + "-" + std::to_string(c.month) + " x" + std::to_string(c.cleared));
    DailyChallengeRecord r;
    // With cleared at 0 the loop adds nothing, so the last row asks an empty record for its count
    // and level.
    for (int d = 1; d <= c.cleared; ++d) r.AddRecord(DateTime(c.year, c.month, d));
    EXPECT_EQ(r.GetClearedCountOf(c.year, c.month), c.cleared);
    EXPECT_EQ(r.GetTrophyLevel(c.year, c.month), c.level);
  }
}

TEST(DailyChallengeRecordTest, CountsAndTheSaveRoundTrip) {
  DailyChallengeRecord r;
  // Clears the first n days of a month, which makes n the cleared count expected for it.
  auto fill = [&](int y, int m, int n) {
    for (int d = 1; d <= n; ++d) r.AddRecord(DateTime(y, m, d));
  };
  fill(2021, 4, 30);  // gold
  fill(2021, 5, 25);  // silver
  fill(2022, 1, 20);  // silver
  fill(2022, 2, 3);   // iron: not counted
  r.AddRecord(DateTime(2022, 2, 3));  // the same day again
  // A day is held once however often it is added: three days plus a repeat of the 3rd still count
  // 3.
  EXPECT_EQ(r.GetClearedCountOf(2022, 2), 3);
  // The order is gold, silver, bronze. April gives the gold, May with 25 days and January with 20
  // give the two silvers.
  EXPECT_EQ(r.GetTrophyCount(), std::make_tuple(1, 2, 0));
  EXPECT_EQ(r.GetClearedCountOf(2030, 1), 0);

  Korvi::Save::SaveDict data = r.GetSaveData();
  DailyChallengeRecord loaded;
  loaded.AddRecord(DateTime(2022, 2, 3));  // loading adds to what is held
  loaded.Load(&data);
  EXPECT_EQ(loaded.GetTrophyCount(), std::make_tuple(1, 2, 0));
  EXPECT_TRUE(loaded.IsCleared(DateTime(2021, 5, 25)));
  EXPECT_FALSE(loaded.IsCleared(DateTime(2021, 5, 26)));
  // Loading from null is accepted and leaves the record as it was, so April 2021 keeps its 30
  // days.
  loaded.Load(nullptr);
  EXPECT_EQ(loaded.GetClearedCountOf(2021, 4), 30);
}

TEST(MonthlyTrophyTest, AChangeOfLevelSwapsThePictureHalfWay) {
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{engine::EngineConfig{dir.path(), 7, false}};
  auto& go = backend.engine().CreateObject("page");
  auto& image = go.AddChild("trophy").AddComponent<engine::Image>();
  // One ring object per level above iron: bronze lights the first and silver the second, while the
  // third stays off for both.
  engine::GameObject* rings[3] = {&go.AddChild("r0"), &go.AddChild("r1"), &go.AddChild("r2")};
  auto& trophy = go.AddComponent<zolt::MonthlyTrophy>(image, rings[0], rings[1], rings[2]);
  using zolt::MonthlyTrophy;
  // The sprite of a level is compared as a colour, so the image's colour tells which level is on
  // show.
  auto shows = [&](TrophyLevel l) { return image.color() == MonthlyTrophy::GetSprite(l); };
  trophy.SetTrophy(TrophyLevel::BRONZE);  // the first level: at once
  EXPECT_TRUE(shows(TrophyLevel::BRONZE));
  EXPECT_FALSE(trophy.IsAnimating());
  EXPECT_TRUE(rings[0]->activeSelf());
  EXPECT_FALSE(rings[1]->activeSelf());
  trophy.SetTrophy(TrophyLevel::BRONZE);  // the same: nothing plays
  EXPECT_FALSE(trophy.IsAnimating());
  trophy.SetTrophy(TrophyLevel::SILVER);
  EXPECT_TRUE(trophy.IsAnimating());
  // The two steps stop on either side of the swap: 400 into the change the old picture is still
  // up, at 600 the new one has replaced it together with its ring.
  backend.Step(400);
  EXPECT_TRUE(shows(TrophyLevel::BRONZE));
  EXPECT_GT(trophy.Exposure(), 0.9f) << "the picture flashes bright before the swap";
  backend.Step(200);
  EXPECT_TRUE(shows(TrophyLevel::SILVER));
  EXPECT_TRUE(rings[1]->activeSelf());
  EXPECT_FALSE(rings[2]->activeSelf());
  backend.RunFrames(60);
  EXPECT_FALSE(trophy.IsAnimating());
  // Exposure has to come back to exactly 0, or the picture would stay brighter than it should
  // after the flash.
  EXPECT_FLOAT_EQ(trophy.Exposure(), 0);
}

// ---- The data ----

TEST(DailyChallengeDataTest, IndexCodesOfDays) {
  // The code is two digits each of year, month and day: 21, 03 and 07 make 210307.
  EXPECT_EQ(zolt::EncodeDailyIndex(2021, 3, 7), 210307);
  struct Case {
    int index;
    int y, m, d;  // y 0: no day
  };
  // The rejected codes each break one part: 29 February in a common year, month 13, day 0, then
  // zero and a negative number, which hold no date at all.
  for (const Case& c : {Case{210307, 2021, 3, 7}, Case{211231, 2021, 12, 31}, Case{220101, 2022, 1, 1},
                        Case{240229, 2024, 2, 29}, Case{230229, 0, 0, 0}, Case{211301, 0, 0, 0},
                        Case{210100, 0, 0, 0}, Case{0, 0, 0, 0}, Case{-5, 0, 0, 0}}) {
    SCOPED_TRACE(c.index);
    auto date = zolt::DecodeDailyIndex(c.index);
    if (c.y == 0) {
      EXPECT_FALSE(date.has_value());
    } else {
      // Fatal on purpose: the next line dereferences the optional, which is undefined when it is
      // empty.
      ASSERT_TRUE(date.has_value());
      EXPECT_EQ(*date, DateTime(c.y, c.m, c.d));
    }
  }
}

// A data asset of Number templates: per month, templates for days 1..n.
nlohmann::json Asset(const std::vector<std::tuple<int, int, int>>& months) {
  // Builds the nested form the loader reads: years, then months, then one template per day. Each
  // template's index is encoded from its own date, as the loader refuses an index that belongs to
  // another day.
  nlohmann::json years = nlohmann::json::array();
  for (auto [y, m, n] : months) {
    // A new year entry starts whenever the year differs from the last one, so months of one year
    // must stand next to each other in the argument. Going back to an earlier year would make a
    // second entry for it.
    if (years.empty() || years.back()["year"] != y) years.push_back({{"year", y}, {"months", nlohmann::json::array()}});
    nlohmann::json templates = nlohmann::json::array();
    for (int d = 1; d <= n; ++d)
      templates.push_back({{"gameMode", "Number"}, {"index", zolt::EncodeDailyIndex(y, m, d)},
                           {"shapeFactory", "number"}, {"targetScore", 500}});
    years.back()["months"].push_back({{"month", m}, {"templates", templates}});
  }
  return {{"years", years}};
}

// Wraps the asset as the downloader expects it in a bundle: under "assets", keyed by the path of
// the asset, and written out as text.
std::string BundleOf(const nlohmann::json& asset) {
  return nlohmann::json{{"assets", {{zolt::DailyChallengeData::kAssetPath, asset}}}}.dump();
}

// Gives the loader the dealing service it needs to build templates, without any scene or download.
class DataTest : public ::testing::Test {
 protected:
  DataTest() {
    zolt::NormalGameApp::Register(backend.engine());
    services = &zolt::NormalGameApp::Prepare();
  }
  // The body runs before the members are destroyed, so the services are shut down while the engine
  // they were registered with still exists.
  ~DataTest() override { zolt::NormalGameServices::Shutdown(); }
  // Goes through text rather than handing the JSON over directly, so the asset takes the same
  // parser as a content file and errors can carry its name.
  std::shared_ptr<const zolt::DailyChallengeData> Load(const nlohmann::json& asset) {
    return zolt::DailyChallengeData::Load(engine::ContentLoader::ParseJson(asset.dump(), "test asset"),
                                          *services->dealing);
  }
  // Declared before backend because backend is built from its path, and so also removed after it.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{engine::EngineConfig{dir.path(), 7, false}};
  zolt::NormalGameServices* services = nullptr;
};

TEST_F(DataTest, MonthsOnOfferAndTheTemplateOfADay) {
  auto data = Load(Asset({{2021, 1, 31}, {2021, 2, 28}, {2021, 3, 31}, {2021, 4, 30}, {2021, 5, 31}}));
  using Months = std::vector<std::pair<int, int>>;
  // Without the flag the list ends with the month of the given date, that month included. With it
  // the two later months, April and May, are listed as well.
  EXPECT_EQ(data->GetAvailableMonths(DateTime(2021, 3, 15), false), (Months{{2021, 1}, {2021, 2}, {2021, 3}}));
  EXPECT_EQ(data->GetAvailableMonths(DateTime(2021, 3, 15), true).size(), 5u);
  EXPECT_EQ(data->GetAvailableMonths(DateTime(2022, 1, 10), false).size(), 5u);  // earlier years have come
  EXPECT_TRUE(data->GetAvailableMonths(DateTime(2020, 12, 31), false).empty());
  EXPECT_EQ(data->GetDailyChallengeTemplate(DateTime(2021, 3, 7))->index, 210307);
  // Days are counted from 1 and the list holds 28 templates, so 29, 0 and -1 all fall outside and
  // give null instead of a neighbouring day.
  EXPECT_EQ(data->GetMonthData(2021, 2)->GetGameTemplateOfDay(29), nullptr);
  EXPECT_EQ(data->GetMonthData(2021, 2)->GetGameTemplateOfDay(0), nullptr);
  EXPECT_EQ(data->GetMonthData(2021, 2)->GetGameTemplateOfDay(-1), nullptr);
  // A month without data gives null as well, so a caller has to check the template before using
  // it.
  EXPECT_EQ(data->GetDailyChallengeTemplate(DateTime(2021, 6, 1)), nullptr);

  // A second entry of a year is listed but not searched.
  auto twice = Load({{"years", {Asset({{2021, 1, 3}})["years"][0], Asset({{2021, 2, 3}})["years"][0]}}});
  EXPECT_EQ(twice->GetAvailableMonths(DateTime(2021, 12, 1), false).size(), 2u);
  // The search stops at the first entry for 2021, which holds January only, so the February
  // template is not found although its month is listed above.
  EXPECT_EQ(twice->GetDailyChallengeTemplate(DateTime(2021, 2, 1)), nullptr);
}

TEST_F(DataTest, BadDataNamesTheField) {
  // spoil damages one thing in a good asset; part is the piece of text the error must contain to
  // show where the damage is.
  struct Case {
    const char* name;
    std::function<void(nlohmann::json&)> spoil;
    const char* part;
  };
  // The base asset is 1 to 3 January 2021. templates[1] is therefore the 2nd, and giving it the
  // index 210101 of the 1st makes the two disagree.
  const Case cases[] = {
      {"month 13", [](nlohmann::json& a) { a["years"][0]["months"][0]["month"] = 13; }, "month must lie"},
      {"index of another day", [](nlohmann::json& a) { a["years"][0]["months"][0]["templates"][1]["index"] = 210101; },
       "templates[1].index"},
      {"not Number",
       [](nlohmann::json& a) { a["years"][0]["months"][0]["templates"][0]["gameMode"] = "Normal"; }, "gameMode"},
      {"too many days",
       [](nlohmann::json& a) { a["years"][0]["months"][0] = Asset({{2021, 1, 31}})["years"][0]["months"][0];
                               // January's 31 templates are relabelled as February, which has 28
                               // days. Their indices no longer fit the month either, yet the
                               // complaint expected is the one about the number of days.
                               a["years"][0]["months"][0]["month"] = 2; }, "more templates than days"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Built anew for each case, since spoil changes it in place and damage from one case would
    // otherwise hide the next.
    nlohmann::json asset = Asset({{2021, 1, 3}});
    c.spoil(asset);
    try {
      Load(asset);
      // Reached only if Load did not throw. The try block is used instead of EXPECT_THROW because
      // the message itself has to be examined.
      ADD_FAILURE() << "loaded";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find(c.part), std::string::npos) << e.what();
    }
  }
}

// ---- Decorations ----

TEST(DecoratorTest, TheLentSkinGoesBackEvenAfterADoubleTap) {
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{engine::EngineConfig{dir.path(), 7, false}};
  Korvi::Save::SaveManager::Initialize();
  auto own = std::make_shared<Korvi::ItemSystem::SimpleItem>(1, "own");
  auto lent = std::make_shared<Korvi::ItemSystem::SimpleItem>(2, "lent");
  auto later = std::make_shared<Korvi::ItemSystem::SimpleItem>(3, "later");
  zolt::Equipment equipment;
  equipment.EquipItem("skin", own);
  auto& go = backend.engine().CreateObject("decorators");
  auto& m = go.AddComponent<zolt::DailyChallengeDecoratorManager>(&equipment);
  auto first = std::make_shared<zolt::DailyChallengeDecorator>(zolt::DailyChallengeDecorator{{1, 0, 0, 1}, lent, nullptr});
  auto second = std::make_shared<zolt::DailyChallengeDecorator>(zolt::DailyChallengeDecorator{{0, 1, 0, 1}, later, nullptr});
  // 8 March is listed under both decorators, to settle which one wins. The list is filled before
  // Initialize, and the lookups come after it.
  m._decoratorDatas = {{first, {{2021, 3, 7}, {2021, 3, 8}}}, {second, {{2021, 3, 8}}}};
  m.Initialize();
  EXPECT_EQ(m.GetDecorator(DateTime(2021, 3, 7)), first.get());
  EXPECT_EQ(m.GetDecorator(DateTime(2021, 3, 8)), second.get());  // the later data wins
  EXPECT_EQ(m.GetDecorator(DateTime(2021, 3, 9)), nullptr);

  m.HandleDecoration(DateTime(2021, 3, 9));  // undecorated: the skin stays
  EXPECT_EQ(equipment.GetItem("skin"), own);
  m.HandleDecoration(DateTime(2021, 3, 7));
  // Were the second call to note the skin now worn as the one to give back, the close below would
  // return "lent" and the player's own skin would be lost.
  m.HandleDecoration(DateTime(2021, 3, 7));  // Play pressed again before the game opened
  EXPECT_EQ(equipment.GetItem("skin"), lent);
  zolt::EventBroadcaster::Broadcast(zolt::GameCloseEvent());
  EXPECT_EQ(equipment.GetItem("skin"), own);
  zolt::EventBroadcaster::Broadcast(zolt::GameCloseEvent());  // only the first close acts
  EXPECT_EQ(equipment.GetItem("skin"), own);
  // Waits for saves still being written, so that none is under way when the backend and the
  // temporary folder are destroyed.
  backend.engine().NotifyQuit();
  Korvi::Save::SaveManager::WaitForPendingWrites();
}

// The decorations file: dates, skins by id and the background's material; a bad
// entry names its field.
TEST(DecoratorTest, TheDecorationsFileAndWhatItRejects) {
  auto lent = std::make_shared<Korvi::ItemSystem::SimpleItem>(1006, "lent");
  // A catalogue with a single skin: id 1006 is found, any other id gives null, which the loader
  // has to report as an error.
  auto skinById = [&](int id) -> std::shared_ptr<zolt::EquippableItem> { return id == 1006 ? lent : nullptr; };
  auto load = [&](const std::string& text) {
    // The path is only a label for the messages here; the text comes from the argument. The
    // rejected cases below look for its file name in the error.
    return zolt::DailyChallengeDecoratorManager::LoadDecoratorDatas(
        engine::ContentLoader::ParseJson(text, "content/dailychallenge/decorations.json"), skinById);
  };
  const auto datas = load(R"({"decoratorDatas": [
      {"decorator": {"color": "#8FD3FF", "skin": 1006, "backgroundMaterial": {"_Exposure": 0.5}},
       "dates": ["2024-02-29", "2026-12-25"]},
      {"decorator": {"color": [1, 0, 0]}, "dates": []}]})");
  ASSERT_EQ(datas.size(), 2u);
  EXPECT_EQ(datas[0].decorator->skin, lent);
  ASSERT_NE(datas[0].decorator->backgroundMaterial, nullptr);
  EXPECT_FLOAT_EQ(datas[0].decorator->backgroundMaterial->GetFloat("_Exposure"), 0.5f);
  ASSERT_EQ(datas[0].dates.size(), 2u);
  // Folds the date into one number to compare it in one go: 2026 * 10000 + 12 * 100 + 25 =
  // 20261225.
  EXPECT_EQ(datas[0].dates[1].Year * 10000 + datas[0].dates[1].Month * 100 + datas[0].dates[1].Day, 20261225);
  // Skin and material may be left out and then stay null, and an empty list of dates is accepted
  // too. The colour may not, as the second rejected case shows.
  EXPECT_EQ(datas[1].decorator->skin, nullptr);
  EXPECT_EQ(datas[1].decorator->backgroundMaterial, nullptr);

  // field is the name the error must mention besides the file. 29 February 2023 is refused for its
  // year alone, since the same day in 2024 was accepted above.
  struct Case {
    const char* name;
    const char* text;
    const char* field;
  } cases[] = {
      {"a skin not in the catalogue", R"({"decoratorDatas": [{"decorator": {"color": "#FFFFFF", "skin": 7}, "dates": []}]})", "skin"},
      {"no colour", R"({"decoratorDatas": [{"decorator": {}, "dates": []}]})", "color"},
      {"a day the month has not", R"({"decoratorDatas": [{"decorator": {"color": "#FFFFFF"}, "dates": ["2023-02-29"]}]})", "dates"},
      {"not a date", R"({"decoratorDatas": [{"decorator": {"color": "#FFFFFF"}, "dates": ["25.12.2026"]}]})", "dates"},
      {"a material that is no table", R"({"decoratorDatas": [{"decorator": {"color": "#FFFFFF", "backgroundMaterial": 1}, "dates": []}]})", "backgroundMaterial"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    try {
      load(c.text);
      ADD_FAILURE() << "accepted";
    } catch (const engine::ContentError& e) {
      EXPECT_NE(std::string(e.what()).find("decorations.json"), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(c.field), std::string::npos) << e.what();
    }
  }
}

// ---- The screen ----

class RecordingStart : public zolt::IGameStartChannel {
 public:
  // Notes the index instead of opening a game, so a test can tell which day was started and how
  // often. The flag is ignored.
  void StartGame(const zolt::GameTemplate& t, bool) override { started.push_back(t.index); }
  std::vector<int> started;
};

// Runs the screen inside a real home scene. A test first writes or serves a bundle, then calls
// Boot, then Open; the accessors below need the screen to be built.
class ScreenTest : public ::testing::Test {
 protected:
  // Clears what an earlier test may have left in the process-wide state and pins today to 14 March
  // 2021, the date all expected days are worked out from.
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    DailyChallengeRecord::ResetInstance();
    zolt::DailyChallengeDataDownloader::Reset();
    Korvi::KorviDateTime::OverrideToday(DateTime(2021, 3, 14));
  }
  void TearDown() override {
    // There may be no backend: a test can call TearDown and SetUp itself, and the final TearDown
    // then finds nothing booted.
    if (backend) {
      backend->engine().NotifyQuit();
      Korvi::Save::SaveManager::WaitForPendingWrites();
    }
    // The engine goes before the services, because the screen holds pointers into them. From here
    // on home, loading and parts point at destroyed objects until Boot fills them again.
    backend.reset();
    zolt::DailyChallengeDataDownloader::Reset();
    DailyChallengeRecord::ResetInstance();
    zolt::NormalGameServices::Shutdown();
    zolt::DebugModeSettings::Shutdown();
    zolt::GamePlacementStack::Clear();
    Korvi::KorviDateTime::ClearOverrideForTests();
  }

  // The bundle under the folder a file: or loopback address serves.
  // The device's folder ("Android" on the stand-in's default device).
  static std::string Folder() {
    return std::string("v1/") +
           zolt::DailyChallengeDataDownloader::PlatformFolder(platform::DeviceInfo::Platform()) + "/daily-challenge/";
  }
  // Writes to the folder that Boot turns into a file: address, so it has to run before Boot. The
  // second argument lets a test place the bundle under another platform's folder.
  void WriteLocal(const std::string& bundle, const std::string& where = Folder()) {
    const std::string folder = dir.path() + "/dc/" + where;
    std::filesystem::create_directories(folder);
    // Binary mode keeps the bytes as they were hashed. The unnamed stream is closed at the end of
    // the statement, so the file is complete before anything reads it.
    std::ofstream(folder + "dailychallenge.bundle", std::ios::binary) << bundle;
    std::ofstream(folder + "dailychallenge.hash") << platform::BundleHash::Of(bundle).ToString() << "\n";
  }
  void ServeRemote(const std::string& bundle) {
    server.Serve("/" + Folder() + "dailychallenge.bundle", bundle);
    // Sent without the line end that the local hash file has; both forms have to be understood.
    server.Serve("/" + Folder() + "dailychallenge.hash", platform::BundleHash::Of(bundle).ToString());
  }

  // A run with the home scene; the data comes from the local folder unless remote.
  void Boot(bool remote = false, long timeoutMs = 3000, bool debug = false) {
    backend = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir.path(), 7, false});
    zolt::DebugModeSettings::Bind(debug);
    zolt::NormalGameApp::Register(backend->engine());
    zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
    zolt::DailyChallengeDataDownloader::Config c;
    // The same folder layout lies behind both addresses, so the tests differ only in where the
    // files come from.
    c.address = remote ? server.Url() : "file://" + dir.path() + "/dc/";
    c.download = {dir.path() + "/bundles", timeoutMs, !remote};
    c.dealing = services.dealing.get();
    // Comes before the scene is loaded, since the data may be fetched without the screen ever
    // being opened.
    zolt::DailyChallengeDataDownloader::Configure(c);
    dcConfig.gameStart = &start;
    dcConfig.loading = &services.loading;
    dcConfig.inGameConfig = &inGameConfig;
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = &start;
    config->playTemplate = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
    // Runs when the home screen is being built, not here, so parts is empty until the scene has
    // loaded. The lambda keeps a pointer to the fixture.
    config->widgets.push_back([this](zolt::HomeScreen& h) { parts = zolt::BuildDailyChallenge(h, dcConfig); });
    zolt::HomeScreen::Register(backend->engine(), config);
    zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
    backend->engine().LoadScene(zolt::HomeScreen::kSceneName);
    // Gives the scene a few frames to load and build its widgets before it is looked up.
    for (int i = 0; i < 3; ++i) backend->Step();
    loading = &services.loading;
    home = zolt::HomeScreen::Find(backend->engine());
    // A fatal failure in a helper only returns from the helper; the calling test goes on.
    ASSERT_NE(home, nullptr);
  }
  // Frames until pred holds; worker requests finish in real time, so this waits for real, bounded.
  bool PumpUntil(const std::function<bool()>& pred, int ms = 5000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!pred() && std::chrono::steady_clock::now() < end) {
      backend->Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Asks once more, so a condition that came true in the very last frame is not reported as a
    // time-out.
    return pred();
  }
  // Shows the screen and waits until it has stopped waiting for data, which happens after a failed
  // download too. Callers check IsInitialized to learn which it was.
  void Open(UIPropertiesPtr bag = nullptr) {
    home->Frame().ShowScreen(zolt::DailyChallenge::kScreenId, std::move(bag));
    ASSERT_TRUE(PumpUntil([&] { return !parts.screen->IsWaitingForData(); }));
    for (int i = 0; i < 12; ++i) backend->Step();  // the 100 ms before the loading screen goes
  }
  // Searched for on every call, so no pointer from an earlier boot is kept.
  Calender& Cal() { return *parts.screen->gameObject().GetComponentInChildren<Calender>(); }
  bool PlayEnabled() { return parts.screen->Find("play_button")->GetComponent<engine::Button>()->interactable(); }
  engine::HorizontalScrollSnap& Snap() { return *parts.screen->gameObject().GetComponentInChildren<engine::HorizontalScrollSnap>(); }

  // dir, server, start and the two configs are declared before backend and therefore outlive it,
  // as the running scene refers to them.
  testsupport::TempDir dir;
  testsupport::BundleServer server;
  RecordingStart start;
  testsupport::FakeInGameConfig inGameConfig;
  zolt::DailyChallengeScreenConfig dcConfig;
  std::unique_ptr<engine::HeadlessBackend> backend;
  zolt::DailyChallengeScreenParts parts;
  zolt::LoadingSystem* loading = nullptr;
  zolt::HomeScreen* home = nullptr;
};

TEST_F(ScreenTest, MonthPagesAndTheDayTheCalendarOpensOn) {
  WriteLocal(BundleOf(Asset({{2021, 1, 31}, {2021, 2, 28}, {2021, 3, 20}})));
  Boot();
  Open();
  ASSERT_TRUE(parts.screen->IsInitialized());
  EXPECT_EQ(loading->LoadingCount().Value(), 0);
  EXPECT_EQ(parts.monthly->PageTable().size(), 3u);
  // Pages count from 0: January, February, March.
  EXPECT_EQ(Snap().CurrentPage(), 2);  // today's month
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 14));
  EXPECT_TRUE(PlayEnabled());

  // Candidate days of March with today the 14th; the record only grows.
  struct Case {
    const char* name;
    std::vector<int> uncleared;  // of days 1..14; the others are cleared
    int selected;
  };
  // The order matters: the list of open days may only shrink, as a cleared day cannot be opened
  // again. The calendar picks the latest open day up to today, and today itself once none is left.
  const Case cases[] = {
      {"3 and 14 open", {3, 14}, 14},
      {"only 3 open", {3}, 3},
      {"all cleared", {}, 14},
  };
  DailyChallengeRecord& r = DailyChallengeRecord::Instance();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    for (int d = 1; d <= 14; ++d)
      if (std::find(c.uncleared.begin(), c.uncleared.end(), d) == c.uncleared.end()) r.AddRecord(DateTime(2021, 3, d));
    // Turning to the month again makes the calendar choose anew from the grown record.
    parts.monthly->ShowCalenderOf(2021, 3);
    EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, c.selected));
    EXPECT_TRUE(PlayEnabled());
  }
  // Days after today have templates but cannot be picked.
  for (DateSelector* s : Cal().DateSelectors())
    if (s->Date().Month() == 3 && s->Date().Year() == 2021) {
      // March has templates for 1 to 20, so 15 to 20 are shut because of the date and 21 to 31
      // because they have no level either.
      EXPECT_EQ(s->Available().Value(), s->Date().Day() <= 14);
    }

  // A month without data: its page is appended and turned to, nothing can be
  // chosen and Play starts nothing.
  const size_t pages = parts.monthly->PageTable().size();
  parts.monthly->ShowUIOf(2021, 4);
  // Pages are keyed by year * 100 + month, here 202104. There were three pages, so the appended
  // one gets index 3.
  EXPECT_EQ(parts.monthly->PageTable().at(202104).pageIndex, static_cast<int>(pages));
  EXPECT_EQ(Snap().CurrentPage(), static_cast<int>(pages));
  EXPECT_FALSE(PlayEnabled());
  // Called directly, past the disabled button, so Play itself has to refuse when no day is chosen.
  parts.screen->Play();
  EXPECT_TRUE(start.started.empty());
  // Back on February: selectable again.
  parts.monthly->ShowUIOf(2021, 2);
  EXPECT_TRUE(PlayEnabled());
  // February is wholly in the past and has no cleared day, so the latest open day is its last, the
  // 28th.
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 2, 28));
}

// The picked day keeps its tile at full strength and gains a highlight; the day
// picked before loses it.
TEST_F(ScreenTest, ThePickedDayIsHighlightedNotFaded) {
  WriteLocal(BundleOf(Asset({{2021, 3, 31}})));
  Boot();
  Open();
  // Takes only a cell that can be picked and throws if there is none, so the reference returned is
  // always valid.
  auto cell = [&](int day) -> DateSelector& {
    for (DateSelector* s : Cal().DateSelectors())
      if (s->Date() == DateTime(2021, 3, day) && s->Available().Value()) return *s;
    throw std::runtime_error("no such day");
  };
  // A cell without the frame object counts as not highlighted, just like one whose frame is
  // switched off.
  auto highlighted = [&](int day) {
    engine::GameObject* frame = cell(day).gameObject().FindChild("selected_frame");
    return frame && frame->activeSelf();
  };
  // Multiplies the alpha of colour and tint, since a fade through either of them would show on the
  // tile.
  auto tileAlpha = [&](int day) {
    engine::Image* tile = cell(day).gameObject().GetComponent<engine::Image>();
    return tile->color().a * tile->tint().a;
  };
  backend->Step();
  ASSERT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 14));
  EXPECT_TRUE(highlighted(14));
  EXPECT_FALSE(highlighted(13));
  // Compared with a neighbouring tile rather than a fixed number, so the look may change as long
  // as picked and unpicked days stay equal.
  EXPECT_FLOAT_EQ(tileAlpha(14), tileAlpha(13));
  Cal().SelectDate(DateTime(2021, 3, 5));
  backend->Step();
  EXPECT_TRUE(highlighted(5));
  EXPECT_FALSE(highlighted(14));
  EXPECT_FLOAT_EQ(tileAlpha(5), tileAlpha(14));
}

TEST_F(ScreenTest, DebugModeOpensFutureDaysWithATemplateOnly) {
  WriteLocal(BundleOf(Asset({{2021, 3, 20}, {2021, 4, 5}})));
  Boot(false, 3000, true);
  Open();
  EXPECT_EQ(parts.monthly->PageTable().size(), 2u);  // April too
  for (DateSelector* s : Cal().DateSelectors())
    if (s->Date().Month() == 3 && s->Date().Year() == 2021) {
      // Debug mode lifts the limit of today, not the need for a level: 15 to 20 open up, 21 to 31
      // stay shut.
      EXPECT_EQ(s->Available().Value(), s->Date().Day() <= 20);
    }
  // The rule for the opening day is unchanged, but the latest open day is now the 20th.
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 20));
}

TEST_F(ScreenTest, AWonDailyLevelIsRecordedStampedAndCounted) {
  WriteLocal(BundleOf(Asset({{2021, 3, 31}})));
  Boot();
  Open();
  parts.screen->Play();
  ASSERT_EQ(start.started, std::vector<int>{210314});

  // Announces a finished game as the game itself would; clear is 0 for a loss and 100 for a win
  // here.
  auto over = [](zolt::GameMode mode, int index, int clear) {
    zolt::GameCompletePayload p;
    p.gameMode = mode;
    p.templateIdx = index;
    p.clear = clear;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
  };
  // Each of the three events differs from the winning one in a single point, so none may count.
  // 211399 has the month 13 and cannot be decoded.
  over(zolt::GameMode::Number, 210314, 0);    // lost
  over(zolt::GameMode::Normal, 210314, 100);  // another mode
  over(zolt::GameMode::Number, 211399, 100);  // no such day
  EXPECT_FALSE(parts.clearHandler->ShouldInterrupt());
  EXPECT_EQ(DailyChallengeRecord::Instance().GetClearedCountOf(2021, 3), 0);

  // Entered straight into the record, without an event, so the 14th is the only clear waiting to
  // be stamped.
  for (int d = 1; d <= 11; ++d) DailyChallengeRecord::Instance().AddRecord(DateTime(2021, 3, d));
  over(zolt::GameMode::Number, 210314, 100);
  EXPECT_TRUE(DailyChallengeRecord::Instance().IsCleared(DateTime(2021, 3, 14)));
  EXPECT_TRUE(parts.clearHandler->ShouldInterrupt());
  EXPECT_EQ(parts.clearHandler->ClearData().date, DateTime(2021, 3, 14));

  // Reopening the screen stamps the day and moves the selection on.
  home->Frame().ShowScreen("home");
  // The home screen is shown first, so that this is a fresh opening, which is when the waiting
  // clear is dealt with.
  home->Frame().ShowScreen(zolt::DailyChallenge::kScreenId);
  ASSERT_TRUE(backend->RunUntil([&] { return !parts.clearHandler->ShouldInterrupt(); }, 120));
  // Days 1 to 11 and the 14th are cleared, which leaves 12 and 13 open; the later one is chosen.
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 13));
  const auto* trophy = parts.monthly->PageTable().at(202103).monthlyTrophy;
  EXPECT_EQ(trophy->Shown(), TrophyLevel::BRONZE);  // 12 of 31
  auto text = [&](const char* name) { return parts.screen->gameObject().FindChild(name)->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(text("progress"), "12/31");
  // The count shows once: no second copy, no bare number of days beside it; and the
  // month is named by its page alone, not again by an untranslated calendar title.
  int counts = 0;
  for (engine::Text* t : parts.screen->gameObject().GetComponentsInChildren<engine::Text>()) {
    // A bare "31" is allowed inside a calendar cell, where it names the day; anywhere else it
    // would repeat the length of the month.
    if (t->text() == "12/31" || (t->text() == "31" && !t->gameObject().parent()->GetComponent<DateSelector>())) ++counts;
    EXPECT_NE(t->text(), "Mar 2021");
  }
  EXPECT_EQ(counts, 1);
  auto* bar = parts.screen->gameObject().GetComponentInChildren<ProgressBarUI>();
  EXPECT_EQ(bar->Max().Value(), 31);
  // The bar moves towards its value over several frames, so the test waits for the shown value to
  // reach 12.
  ASSERT_TRUE(backend->RunUntil([&] { return bar->CurrentViewingValue().Value() == 12; }, 240));

  // The stamp lands as a plain star does, and a plain star of a pooled stamp rests
  // the same: on its day, turned as every other star.
  auto stars = [&] { return parts.screen->gameObject().GetComponentsInChildren<zolt::DailyStar>(); };
  auto picture = [](zolt::DailyStar* star) -> engine::Transform& {
    return star->gameObject().FindChild("star_image")->transform();
  };
  // A star still being stamped has not reached its resting turn and size, so nothing is measured
  // until all have landed.
  ASSERT_TRUE(backend->RunUntil([&] {
    for (zolt::DailyStar* s : stars()) if (s->IsStamping()) return false;
    return true;
  }, 120));
  // One star serves as the measure for the others; no fixed angle is assumed.
  const float rest = picture(stars().front()).localRotationZ();
  for (zolt::DailyStar* s : stars()) {
    EXPECT_FLOAT_EQ(picture(s).localRotationZ(), rest);
    EXPECT_FLOAT_EQ(picture(s).localScale().x, 1);
  }
  // Leaving the month and coming back sets up its stars again, now as plain ones, and the object
  // that played the stamp may be used again for any of them.
  parts.monthly->ShowUIOf(2021, 2);
  parts.monthly->ShowUIOf(2021, 3);
  ASSERT_EQ(stars().size(), 12u);
  // A clear of a day the page in view does not hold stamps nothing.
  parts.monthly->HandleChallengeClear(DateTime(2021, 2, 5));
  EXPECT_EQ(stars().size(), 12u);
  for (zolt::DailyStar* s : stars()) {
    EXPECT_FLOAT_EQ(picture(s).localRotationZ(), rest);
    EXPECT_NE(s->gameObject().parent()->GetComponent<DateSelector>(), nullptr) << "a plain star sits on its day";
  }

  // The record was saved.
  Korvi::Save::SaveManager::WaitForPendingWrites();
  // A separate record filled from the save, so the check cannot pass on what the live instance
  // holds in memory.
  DailyChallengeRecord reread;
  ASSERT_TRUE(Korvi::Save::SaveManager::Load(reread));
  EXPECT_TRUE(reread.IsCleared(DateTime(2021, 3, 14)));
}

TEST_F(ScreenTest, AFailedDownloadLeavesTheGameUsableAndARetrySucceeds) {
  const std::string bundle = BundleOf(Asset({{2021, 3, 31}}));
  // The request for the hash is answered with status 500 and an empty body, so the download fails
  // before any bundle arrives.
  server.Serve("/" + Folder() + "dailychallenge.hash", "", 500);
  Boot(true);
  Open();
  EXPECT_FALSE(parts.screen->IsInitialized());
  // The count has to return to 0 after a failure too, or the loading screen would stay over the
  // game.
  EXPECT_EQ(loading->LoadingCount().Value(), 0);
  EXPECT_FALSE(PlayEnabled());
  // The close button still leads home.
  parts.screen->Find("close_button")->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_TRUE(home->Frame().IsCurrentScreen("home"));

  ServeRemote(bundle);
  // Opening the screen again is the whole retry; the game is not booted a second time.
  Open();
  EXPECT_TRUE(parts.screen->IsInitialized());
  EXPECT_EQ(loading->LoadingCount().Value(), 0);
  EXPECT_TRUE(PlayEnabled());
}

TEST_F(ScreenTest, ANeverEndingDownloadIsCutByItsTimeOutAndARetrySucceeds) {
  const std::string bundle = BundleOf(Asset({{2021, 3, 31}}));
  ServeRemote(bundle);
  // The hash still arrives, but the bundle never finishes, so only the time-out can end the wait.
  server.Stall("/" + Folder() + "dailychallenge.bundle");
  // 300 ms instead of 3000 keeps the test short and lies far below the 5000 ms that Open is
  // willing to wait.
  Boot(true, 300);
  Open();
  EXPECT_FALSE(parts.screen->IsInitialized());
  EXPECT_EQ(loading->LoadingCount().Value(), 0);
  server.Release("/" + Folder() + "dailychallenge.bundle");
  Open();
  EXPECT_TRUE(parts.screen->IsInitialized());
  EXPECT_EQ(loading->LoadingCount().Value(), 0);
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 14));
}

// "immediate_start_today" plays today's level at once unless today is cleared; an
// opening with the data already here sets no loading message.
TEST_F(ScreenTest, ImmediateStartTodayPlaysTodayUnlessItIsCleared) {
  WriteLocal(BundleOf(Asset({{2021, 3, 31}})));
  Boot();
  // The data arrives without the screen having been opened. Waiting for it here makes the later
  // opening one that needs no download.
  ASSERT_TRUE(PumpUntil([] { return zolt::DailyChallengeDataDownloader::Data() != nullptr; }));
  std::vector<std::string> messages;
  // The subscription is held in a variable so that it lasts for the rest of the test.
  auto watch = loading->LoadingMessage().Subscribe([&](const std::string& m) { messages.push_back(m); });
  auto immediate = [] {
    UIPropertiesPtr bag = UIProperties::Get();
    // The value is null on purpose: it is the presence of the key that asks for the immediate
    // start.
    bag->Set(zolt::DailyChallenge::kImmediateStartToday, nullptr);
    return bag;
  };
  DailyChallengeRecord::Instance().AddRecord(DateTime(2021, 3, 14));
  Open(immediate());
  EXPECT_TRUE(start.started.empty()) << "today is cleared: the screen only shows";
  for (const std::string& m : messages) EXPECT_EQ(m, "");

  // The next day, not yet cleared, with another day selected.
  Korvi::KorviDateTime::OverrideToday(DateTime(2021, 3, 15));
  parts.monthly->ShowCalenderOf(2021, 3);
  // Another day is picked first, so the opening has to move the selection to the 15th itself and
  // not merely find it there.
  Cal().SelectDate(DateTime(2021, 3, 2));
  ASSERT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 2));
  home->Frame().ShowScreen("home");
  Open(immediate());
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 15));
  // Exactly one start: the opening on the 14th, already cleared, added nothing.
  EXPECT_EQ(start.started, std::vector<int>{210315});
}

// An opening while the first one still waits for the data shares that wait, then
// does what it was opened for.
TEST_F(ScreenTest, ASecondOpeningDuringTheDownloadWaitsForItAndThenStartsToday) {
  ServeRemote(BundleOf(Asset({{2021, 3, 31}})));
  server.Stall("/" + Folder() + "dailychallenge.bundle");
  Boot(true);
  // Shown directly instead of through Open, which would wait for data that cannot come while the
  // server stalls.
  home->Frame().ShowScreen(zolt::DailyChallenge::kScreenId);
  backend->Step();
  ASSERT_TRUE(parts.screen->IsWaitingForData());
  home->Frame().ShowScreen("home");
  UIPropertiesPtr bag = UIProperties::Get();
  bag->Set(zolt::DailyChallenge::kImmediateStartToday, nullptr);
  home->Frame().ShowScreen(zolt::DailyChallenge::kScreenId, bag);
  backend->Step();
  // Today's level cannot start yet, as the bundle that holds its template is still held back.
  EXPECT_TRUE(start.started.empty());
  server.Release("/" + Folder() + "dailychallenge.bundle");
  ASSERT_TRUE(PumpUntil([&] { return !start.started.empty(); }));
  // Two openings shared the wait, but only the second asked for a start, so the list holds a
  // single entry.
  EXPECT_EQ(start.started, std::vector<int>{210314});
  EXPECT_EQ(Cal().SelectedDate(), DateTime(2021, 3, 14));
}

// Each device asks its own folder: only that folder holds the bundle here.
TEST_F(ScreenTest, TheDataComesFromTheDevicesPlatformFolder) {
  // Linux is sent to the iOS folder, as the last row shows. Each case writes the bundle to the one
  // folder named here.
  struct Case {
    platform::RuntimePlatform device;
    const char* folder;
  } cases[] = {
      {platform::RuntimePlatform::Android, "v1/Android/daily-challenge/"},
      {platform::RuntimePlatform::IPhonePlayer, "v1/iOS/daily-challenge/"},
      {platform::RuntimePlatform::LinuxPlayer, "v1/iOS/daily-challenge/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.folder);
    std::filesystem::remove_all(dir.path() + "/dc");
    // The downloaded copies are removed along with the served files, since a bundle kept from the
    // case before could make a wrong folder look right.
    std::filesystem::remove_all(dir.path() + "/bundles");
    WriteLocal(BundleOf(Asset({{2021, 3, 31}})), c.folder);
    // Set before Boot, because the address to download from depends on the device.
    platform::DeviceInfo::SetPlatform(c.device);
    Boot();
    // The slash is added so that the folder name, which ends in one, also matches when it closes
    // the address.
    EXPECT_NE((zolt::DailyChallengeDataDownloader::BaseAddress() + "/").find(c.folder), std::string::npos);
    Open();
    EXPECT_TRUE(parts.screen->IsInitialized());
    // Ends this run and prepares the next one within the same test; the temporary folder is kept,
    // which is why the loop empties it itself.
    TearDown();
    SetUp();
  }
  // The platform is process-wide and neither SetUp nor TearDown restores it, so it would leak into
  // later tests.
  platform::DeviceInfo::Reset();
}

TEST_F(ScreenTest, AClosedNumberGameComesBackToTheCalendar) {
  WriteLocal(BundleOf(Asset({{2021, 3, 31}})));
  Boot();
  // Starts before the broadcast, so that it catches a complaint about an unknown screen made while
  // the event is handled.
  engine::LogCapture log;
  zolt::GameCloseEvent close;
  close.gameMode = zolt::GameMode::Number;
  zolt::EventBroadcaster::Broadcast(close);
  // Checked without stepping a frame: the screen has changed by the time the broadcast returns,
  // though its data may still be on the way.
  EXPECT_TRUE(home->Frame().IsCurrentScreen(zolt::DailyChallenge::kScreenId));
  for (const auto& e : log.Entries()) EXPECT_EQ(e.text.find("No screen with id"), std::string::npos) << e.text;
  ASSERT_TRUE(PumpUntil([&] { return parts.screen->IsInitialized(); }));
}

TEST_F(ScreenTest, TheHomeTileStaysLockedUntilUnlockedAndPassesADayChange) {
  WriteLocal(BundleOf(Asset({{2021, 3, 31}})));
  Boot();
  engine::Button* tile = home->Screen().Find("daily_challenge_button")->GetComponent<engine::Button>();
  EXPECT_FALSE(tile->interactable());
  // Unlocking takes several frames. The task is held in a variable while they run and tells when
  // it is finished.
  auto unlock = parts.homeButton->Unlock();
  ASSERT_TRUE(backend->RunUntil([&] { return unlock.IsDone(); }, 120));
  EXPECT_TRUE(tile->interactable());

  auto tileText = [&](const char* name) { return tile->gameObject().FindChild(name)->GetComponent<engine::Text>()->text(); };
  EXPECT_EQ(tileText("daily_day"), "14");
  // The March text is kept for comparison, so the test does not depend on how the month is
  // written.
  const std::string march = tileText("daily_month");
  // The date changes before the event is sent, as the tile reads today's date when it hears of the
  // new day.
  Korvi::KorviDateTime::OverrideToday(DateTime(2021, 4, 1));
  zolt::EventBroadcaster::Broadcast(zolt::DayPassedEvent());
  EXPECT_TRUE(parts.homeButton->DayPassedPending());
  EXPECT_EQ(tileText("daily_day"), "1");
  EXPECT_NE(tileText("daily_month"), march) << "the tile turns to the new month";
  // The click hands the day change on to the screen, so it is no longer pending afterwards.
  tile->onClick.Invoke();
  EXPECT_FALSE(parts.homeButton->DayPassedPending());
  EXPECT_TRUE(home->Frame().IsCurrentScreen(zolt::DailyChallenge::kScreenId));
  // "day_passed" turned the calendar to the new month, which has no data.
  ASSERT_TRUE(PumpUntil([&] { return parts.monthly->PageTable().contains(202104); }));
  // March was the only page, at index 0, so the page appended for April is number 1.
  EXPECT_EQ(Snap().CurrentPage(), 1);
  EXPECT_FALSE(PlayEnabled());
}

}  // namespace

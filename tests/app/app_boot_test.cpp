// The app booted as `zolt --headless` boots it: the boot steps load the records and
// write what they own, the stored mute switch applies, the first run starts the
// tutorial game, a returning player reaches the home, offline the boot waits, and
// in debug mode the home's and the game's debug tools work.
#include "tests/app/app_support.h"

#include "app/AdsSetup.h"
#include "shell_base/ads/AdsManager.h"

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayCounter.h"
#include "core/scene/NormalGameScene.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Time.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "platform/attribution/Attribution.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "home/screen/HomeScreen.h"
#include "shell/boot/SkinSystemBoot.h"
#include "shell/debug/ConfigToggles.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/GameOverSimulator.h"
#include "shell/debug/GameInitializer.h"
#include "shell/debug/GameOverWithScore.h"
#include "shell/debug/TestingPresetLoader.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/engine/TestSupport.h"

namespace {

using apptest::Placement;

class AppBootTest : public apptest::AppFixture {
 protected:
  static float MasterVolume() {
    float db = 1;
    engine::AudioSystem::Current().mixer().GetFloat("master_volume", db);
    return db;
  }
  // A returning player's run in debug mode, up to the home.
  zolt::HomeScreen* StartInDebugModeAtHome() {
    Start([] {
      engine::Settings::SetInt("tutorial_done", 1);
      engine::Settings::SetInt("muted", 0);
      engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, 1);
    });
    FramesUntil(Placement::HOME);
    return zolt::HomeScreen::Find(backend_->engine());
  }
  // A game of a debug-mode run, with the game's parts in game_, up to its testing
  // preset loader; null when it does not come.
  zolt::TestingPresetLoader* StartDebugGameWithPresets() {
    zolt::HomeScreen* home = StartInDebugModeAtHome();
    if (!home) return nullptr;
    home->parts().playButton->onClick.Invoke();
    FramesUntil(Placement::INGAME);
    engine::Scene* game = backend_->engine().GetScene(zolt::NormalGameScene::kSceneName);
    zolt::TestingPresetLoader* loader = nullptr;
    if (!game || !FramesUntil([&] { return (loader = game->FindComponent<zolt::TestingPresetLoader>()) != nullptr; }, 120))
      return nullptr;
    Frames(60);
    game_ = zolt::NormalGameScene::Find(engine())->parts();
    return loader;
  }
  // Types the serial and presses the panel's load button, until a preset of that
  // many boards is the current one.
  bool LoadPreset(zolt::TestingPresetLoader& loader, const char* serial, size_t maps) {
    loader.inputField->SetText(serial);
    loader.gameObject().FindChild("load")->GetComponent<engine::Button>()->onClick.Invoke();
    return FramesUntil([&] { return loader.CurrentPreset() && loader.CurrentPreset()->mapData.size() == maps; });
  }
};

TEST_F(AppBootTest, AReturningPlayerBootsToTheHomeWithTheRecordsLoaded) {
  Start(true, true);
  FramesUntil(Placement::HOME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Error, "the boot stopped"));
  EXPECT_TRUE(log_.ContainsSubstring(engine::LogLevel::Info, "Booting process took"));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_EQ(zolt::NormalGameServices::Current()->loading.LoadingCount().Value(), 0);
  // What the boot owns is written: the version, the stocks (default skins given).
  EXPECT_FALSE(engine::Settings::GetString("game_version", "").empty());
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile("inventory_stocks"));
  EXPECT_FLOAT_EQ(MasterVolume(), -80.0f);
  // The rank locks have their own step, after the skins owned from the start: a new
  // player's rank-5 skin waits, the default skin is free.
  const auto& lines = log_.Entries();
  auto at = [&](const std::string& text) {
    for (size_t i = 0; i < lines.size(); ++i)
      if (lines[i].text == text) return static_cast<int>(i);
    return -1;
  };
  EXPECT_GT(at("ItemLockManagerLoader :: Loading done"), at("SkinSystemLoader :: Loading done"));
  EXPECT_GE(at("SkinSystemLoader :: Loading done"), 0);
  auto* skins = engine().PersistentScene().FindComponent<zolt::SkinSystemBoot>();
  ASSERT_NE(skins, nullptr);
  int locked = 0;
  for (const zolt::SkinInfo& info : skins->Table().skinInfos) {
    EXPECT_EQ(skins->Locks().IsItemLocked(info.skin->Id()), info.unlockRank > 1) << info.skin->Name();
    locked += skins->Locks().IsItemLocked(info.skin->Id());
  }
  EXPECT_GT(locked, 0);
  Close();

  // The next boot reads them back; the switch turned off by then leaves it unmuted.
  Start(true, false);
  FramesUntil(Placement::HOME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_FLOAT_EQ(MasterVolume(), 0.0f);
}

TEST_F(AppBootTest, AFirstRunGoesStraightIntoTheTutorialGame) {
  Start(false, false);
  FramesUntil(Placement::INGAME);
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
}

TEST_F(AppBootTest, OfflineTheBootWaitsAtTheConnectMessage) {
  platform::Reachability::Set(platform::NetworkReachability::NotReachable);
  Start(true, false);
  Frames(300);
  EXPECT_FALSE(log_.ContainsSubstring(engine::LogLevel::Info, "Version Checked"));
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::LOADING);
  EXPECT_EQ(zolt::NormalGameServices::Current()->loading.LoadingMessage().Value(), "boot_connect_to_the_internet");
  // Back online: the boot goes on within a second and reaches the home.
  platform::Reachability::Set(platform::NetworkReachability::ReachableViaLocalAreaNetwork);
  FramesUntil(Placement::HOME);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
}

// The home's debug tools in the running app: D opens the panel, G simulates a game
// over, whose blocks the statistics screen's rank gauge then shows.
TEST_F(AppBootTest, InDebugModeGSimulatesAGameOverThatTheRankGaugeShows) {
  zolt::HomeScreen* home = StartInDebugModeAtHome();
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  ASSERT_NE(home, nullptr);
  engine::GameObject& root = home->WidgetRoot();
  ASSERT_NE(root.GetComponentInChildren<zolt::GameOverSimulator>(true), nullptr);
  auto* canvas = root.GetComponentInChildren<zolt::DebugCanvas>(true);
  ASSERT_NE(canvas, nullptr);
  ASSERT_FALSE(canvas->debuggingPanel->activeSelf());
  const int plays = zolt::PlayCounter::PlayCount().Value();
  backend_->PressKey(engine::Key::D);
  Frames(3);
  EXPECT_TRUE(canvas->debuggingPanel->activeSelf());
  backend_->PressKey(zolt::GameOverSimulator::kTriggerKey);
  Frames(3);
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays + 1);

  UIScreen* statistics = home->Frame().ShowScreen("statistics");
  ASSERT_NE(statistics, nullptr);
  Frames(60);
  const engine::GameObject* gauge = statistics->gameObject().FindChild("rank");
  ASSERT_NE(gauge, nullptr);
  EXPECT_EQ(gauge->FindChild("rank_text")->GetComponent<engine::Text>()->text(), "1");
  EXPECT_EQ(gauge->FindChild("left_text")->GetComponent<engine::Text>()->text(), "200/550");
}

// The fly-to check on the home's panel: A flies a square to the mark to be consumed
// there, S to stay there, through the run's fly-to layer.
TEST_F(AppBootTest, InDebugModeTheHomePanelsFlyToCheckArrives) {
  zolt::HomeScreen* home = StartInDebugModeAtHome();
  ASSERT_NE(home, nullptr);
  backend_->PressKey(engine::Key::D);
  Frames(3);
  backend_->PressKey(engine::Key::A);
  EXPECT_TRUE(FramesUntil([&] { return log_.Contains(engine::LogLevel::Info, "Arrived and consumed!"); }, 300));
  backend_->PressKey(engine::Key::S);
  EXPECT_TRUE(FramesUntil([&] { return log_.Contains(engine::LogLevel::Info, "Arrived and set parent!"); }, 300));
}

// "debug off" on the home's panel: the tools that follow the flag go at once, with
// no quit; the panel and the simulator key are gone.
TEST_F(AppBootTest, InDebugModeSwitchingItOffHidesTheToolsAtOnce) {
  zolt::HomeScreen* home = StartInDebugModeAtHome();
  ASSERT_NE(home, nullptr);
  auto* canvas = home->WidgetRoot().GetComponentInChildren<zolt::DebugCanvas>(true);
  ASSERT_NE(canvas, nullptr);
  backend_->PressKey(engine::Key::D);
  Frames(3);
  ASSERT_TRUE(canvas->debuggingPanel->activeInHierarchy());
  engine::GameObject* off = canvas->debuggingPanel->FindChild("debug_off");
  ASSERT_NE(off, nullptr);
  off->GetComponent<engine::Button>()->onClick.Invoke();
  Frames(3);
  EXPECT_FALSE(zolt::DebugModeSettings::IsDebugMode());
  EXPECT_FALSE(engine().quitRequested());
  EXPECT_FALSE(canvas->gameObject().activeInHierarchy());
  const int plays = zolt::PlayCounter::PlayCount().Value();
  backend_->PressKey(zolt::GameOverSimulator::kTriggerKey);
  Frames(3);
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays);
}

// In a game of the running app the debug panel ends the game with typed values.
TEST_F(AppBootTest, InDebugModeTheGamePanelEndsTheGameWithTypedValues) {
  zolt::HomeScreen* home = StartInDebugModeAtHome();
  ASSERT_FALSE(failure_->failed()) << failure_->message();
  ASSERT_NE(home, nullptr);
  home->parts().playButton->onClick.Invoke();
  FramesUntil(Placement::INGAME);
  ASSERT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  engine::Scene* game = backend_->engine().GetScene(zolt::NormalGameScene::kSceneName);
  ASSERT_NE(game, nullptr);
  zolt::GameOverWithScore* over = nullptr;
  for (int i = 0; i < 120 && !over; ++i) {
    Frames(1);
    over = game->FindComponent<zolt::GameOverWithScore>();
  }
  ASSERT_NE(over, nullptr);
  // The UI switches found the parts they show and hide.
  const auto* toggles = game->FindComponent<zolt::ConfigToggles>();
  ASSERT_NE(toggles, nullptr);
  EXPECT_NE(toggles->coinUiObject, nullptr);
  EXPECT_NE(toggles->itemPanelObject, nullptr);
  EXPECT_NE(toggles->backButtonObject, nullptr);
  EXPECT_NE(toggles->surpriseObject, nullptr);
  struct Seen {
    Seen() { zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(this, &Seen::On); }
    ~Seen() { zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(this, &Seen::On); }
    void On(const zolt::GameOverEvent& e) { scores.push_back(e.Payload.score); }
    std::vector<int> scores;
  } seen;
  Frames(60);
  over->inputField->SetText("2100");
  over->levelInputField->SetText("4");
  over->blockClearedInputField->SetText("10");
  ASSERT_TRUE(over->Over());
  for (int i = 0; i < 1200 && seen.scores.empty(); ++i) Frames(1);
  EXPECT_EQ(seen.scores, std::vector<int>{2100});
}

// "Wipe all" on the home's debug panel, then the app's own quit and teardown: the
// next start is a new install, so the attribution milestones and the lifetime
// play-time mark start again.
TEST_F(AppBootTest, InDebugModeWipeAllSurvivesTheQuitAndTheNextStartIsANewInstall) {
  zolt::HomeScreen* home = StartInDebugModeAtHome();
  ASSERT_NE(home, nullptr);
  Frames(60);
  auto* wipe = home->WidgetRoot().GetComponentInChildren<zolt::GameInitializer>(true);
  ASSERT_NE(wipe, nullptr);
  backend_->PressKey(engine::Key::D);  // opens the panel
  Frames(3);
  wipe->button->onClick.Invoke();
  EXPECT_TRUE(engine().quitRequested());
  Frames(3);
  Close();

  std::vector<std::string> left;
  if (std::filesystem::exists(dir_ / "save"))
    for (const auto& entry : std::filesystem::recursive_directory_iterator(dir_ / "save"))
      if (entry.is_regular_file()) left.push_back(entry.path().filename().string());
  EXPECT_TRUE(left.empty()) << left.front();
  {
    engine::SettingsStore settings((dir_ / "settings.json").string());
    EXPECT_FALSE(settings.HasKey("log_data_ts"));
    EXPECT_FALSE(settings.HasKey("tutorial_done"));
  }

  Start([] { platform::Attribution::ClearRecorded(); });
  FramesUntil(Placement::INGAME);
  EXPECT_EQ(platform::Attribution::CountOf("First_open"), 1);
}

// A second testing preset replaces what is left of the first one's deals: the
// tray deals its own first set, and the first preset's sets that were still
// waiting are gone rather than dealt from shapes the loader let go of.
TEST_F(AppBootTest, InDebugModeASecondPresetDealsItsOwnFirstSet) {
  zolt::TestingPresetLoader* loader = StartDebugGameWithPresets();
  ASSERT_NE(loader, nullptr);
  zolt::ShapeObjectPanel* tray = game_.tray;
  auto dealt = [&] {
    std::vector<std::pair<int, int>> shapes;  // id, colour
    for (zolt::ShapeObject* s : tray->ShapeObjectsLoaded())
      if (s && s->HasShape()) shapes.emplace_back(s->GetShape().Id(), s->GetShape().ColorIndex());
    return shapes;
  };
  ASSERT_TRUE(LoadPreset(*loader, "line-clear", 3));
  EXPECT_EQ(dealt(), (std::vector<std::pair<int, int>>{{1, 0}, {1, 1}, {1, 2}}));
  EXPECT_EQ(tray->PresetCount(), 2u) << "two of its sets wait";
  ASSERT_TRUE(LoadPreset(*loader, "no-room", 1));
  EXPECT_EQ(dealt(), (std::vector<std::pair<int, int>>{{37, 0}, {36, 0}, {35, 0}}));
  EXPECT_EQ(tray->PresetCount(), 0u);
}

// F5 and F6 show an interstitial and a rewarded ad only in debug mode: a player's
// keys must not add ad views or reach the attribution thresholds.
TEST_F(AppBootTest, TheAdKeysShowAdsOnlyInDebugMode) {
  for (bool debug : {false, true}) {
    Start([debug] {
      engine::Settings::SetInt("tutorial_done", 1);
      engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, debug ? 1 : 0);
    });
    ASSERT_TRUE(FramesUntil(Placement::HOME)) << debug;
    zolt::AdsManager* ads = app::AppAdsManager(engine());
    ASSERT_NE(ads, nullptr);
    int asked = 0;
    auto count = [&asked](const zolt::AdsPlacement* p) { asked += p && p->Name.rfind("debug_", 0) == 0; };
    auto a = ads->OnShowInterstitial.Subscribe(count), b = ads->OnInterstitialFail.Subscribe(count),
         c = ads->OnShowRewarded.Subscribe(count), d = ads->OnRewardedFailed.Subscribe(count);
    log_.Clear();
    backend_->PressKey(engine::Key::F5);
    Frames(2);
    backend_->PressKey(engine::Key::F6);
    Frames(600);
    EXPECT_EQ(asked > 0, debug) << "debug " << debug;
    EXPECT_EQ(log_.ContainsSubstring(engine::LogLevel::Info, "Ads :: debug"), debug) << "debug " << debug;
    Close();
  }
}

// A preset's boards follow each other: once the player clears one, the next is
// put on the board 2000 ms later; after the last, nothing more comes.
TEST_F(AppBootTest, InDebugModeAPresetsNextBoardComesTwoSecondsAfterTheBoardIsCleared) {
  zolt::TestingPresetLoader* loader = StartDebugGameWithPresets();
  ASSERT_NE(loader, nullptr);
  ASSERT_TRUE(LoadPreset(*loader, "line-clear", 3));
  auto filled = [&] {
    int n = 0;
    for (const std::string& row : BoardRows()) n += static_cast<int>(std::count(row.begin(), row.end(), '#'));
    return n;
  };
  ASSERT_EQ(filled(), 9) << "the first board: one row short of one block";
  for (int next = 0; next < 2; ++next) {
    Place(1);  // the single block that clears the row
    ASSERT_EQ(filled(), 0) << next;
    const double cleared = engine::Time::time();
    ASSERT_TRUE(FramesUntil([&] { return filled() > 0; }, 400)) << next;
    const double waited = engine::Time::time() - cleared;
    EXPECT_GE(waited, 1.5) << next;
    EXPECT_LE(waited, 2.1) << next;
    EXPECT_EQ(filled(), 9) << next;
  }
  EXPECT_EQ(loader->QueuedMaps(), 0u);
  Place(1);
  Frames(240);
  EXPECT_EQ(filled(), 0) << "the last board was the third";
  // The first set is used up: the second, with one colour for three shapes, comes
  // next, the others coloured at random among the first three colours.
  std::vector<int> colours;
  for (zolt::ShapeObject* shape : game_.tray->ShapeObjectsLoaded())
    if (shape && shape->HasShape()) colours.push_back(shape->GetShape().ColorIndex());
  ASSERT_EQ(colours.size(), 3u);
  EXPECT_EQ(colours[0], 1);
  for (int c : colours) EXPECT_TRUE(c >= 0 && c <= 2) << c;
}

// A new install draws its player name from the run's generator: runs started
// without --seed must not all draw the same one; a --seed run repeats exactly.
TEST(AppSeed, OnlyACommandLineSeedRepeatsTheNewPlayersName) {
  testsupport::TempDir dir;
  auto newInstall = [&](std::vector<std::string> args) {
    args.insert(args.begin(), "zolt");
    args.insert(args.end(), {"--headless", "--data", dir.path()});
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    app::Options o;
    std::string error;
    EXPECT_TRUE(app::ParseOptions(static_cast<int>(argv.size()), argv.data(), o, error)) << error;
    engine::HeadlessBackend backend(app::EngineConfigFor(o));
    Korvi::Save::SaveManager::Initialize();
    Korvi::Save::SaveManager::DeleteAllSaveFiles();
    zolt::PlayerInfo::ResetInstance();
    zolt::PlayerInfo::Instance().Initialize();
    const std::string name = zolt::PlayerInfo::Instance().Name();
    zolt::PlayerInfo::ResetInstance();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    return std::make_pair(backend.engine().config().seed, name);
  };
  const auto seeded = newInstall({"--seed", "7"});
  EXPECT_EQ(seeded.first, 7u);
  EXPECT_EQ(newInstall({"--seed", "7"}), seeded);
  std::set<uint32_t> seeds;
  std::set<std::string> names;
  for (int i = 0; i < 3; ++i) {
    const auto run = newInstall({});
    seeds.insert(run.first);
    names.insert(run.second);
  }
  EXPECT_EQ(seeds.size(), 3u);
  EXPECT_GT(names.size(), 1u);
}

}  // namespace

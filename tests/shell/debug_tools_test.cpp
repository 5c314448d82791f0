// Debug tools: the wipes of saved data, the forced and the simulated game overs,
// the skin picker and the read-outs.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <optional>
#include <thread>
#include <vector>

#include "core/environment/GameContextData.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameStarter.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/Shape.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/Display.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "shell/boot/SkinSystemBoot.h"
#include "shell/debug/ConfigToggles.h"
#include "shell/debug/DebugSelectSkin.h"
#include "shell/debug/DefaultScoreData.h"
#include "shell/debug/DisplayTest.h"
#include "shell/debug/GameInitializer.h"
#include "shell/debug/GameOverSimulator.h"
#include "shell/debug/GameOverWithScore.h"
#include "shell/debug/ShapeFactoryPullDataView.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "tests/core/gameflow_support.h"
#include "tests/framework/save_test_support.h"
#include "tests/support/FakeInGameConfig.h"

namespace {

using namespace zolt_test;

// Counts the encodes that got through the gate.
class CountingGate : public GateCodec {
 public:
  // The count goes up only after the base encode has returned, so it means finished encodes, not
  // started ones.
  Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
    auto r = GateCodec::Encode(root);
    ++finished;
    return r;
  }
  // Mutable because Encode is const, and atomic because the write may run on another thread than
  // the test that reads it.
  mutable std::atomic<int> finished{0};
};

TEST(GameInitializerTest, TheWipeWaitsForTheRunningWriteThenLeavesNothingAndQuits) {
  TempDir dir;
  SaveFixture fixture(dir.path());
  engine::Engine& e = fixture.backend().engine();
  engine::Settings::SetInt("coin_pouch_level", 3);
  // The setting is flushed first so that it really is on disk. Otherwise its absence from the file
  // at the end would prove nothing.
  engine::Settings::Store().Flush();
  auto gate = std::make_shared<CountingGate>();
  // The gate has to be in place before Save, or the write would go through without being held.
  SaveManager::SetCodec(gate);
  TestSaveable game("game", SaveDict{{"v", 1}});
  SaveManager::Save(game);
  gate->WaitEntered(1);  // the write is running
  // InitializeGame is expected to block this thread until the write is done, so the gate has to be
  // opened from another one. Opening it here after the call would never be reached.
  std::thread opener([&] { gate->Open(); });

  auto& go = e.CreateObject("Debug");
  go.AddComponent<zolt::GameInitializer>().InitializeGame();
  opener.join();
  EXPECT_EQ(gate->finished.load(), 1) << "returned before the running write had finished";
  EXPECT_TRUE(e.quitRequested());
  EXPECT_FALSE(SaveManager::HaveSaveFile("game"));
  // Either outcome is accepted: the save folder is gone, or it is there and empty.
  EXPECT_FALSE(fs::exists(dir.path() / "save") && !fs::is_empty(dir.path() / "save"));
  // What a new run reads from the disk: no settings left.
  engine::SettingsStore fromDisk(engine::Settings::Store().filePath());
  EXPECT_FALSE(fromDisk.HasKey("coin_pouch_level"));
}

TEST(GameInitializerTest, ThePlantWipeTakesOnlyThePlantsFileAndMarks) {
  TempDir dir;
  SaveFixture fixture(dir.path());
  // One file and one mark belong to the plant, the other file and mark do not. Each pair shows
  // both that the wipe reaches its target and that it stops there.
  TestSaveable plant("daily_plant_controller", SaveDict{{"v", 1}}), stocks("inventory_stocks", SaveDict{{"v", 2}});
  SaveManager::Save(plant);
  SaveManager::Save(stocks);
  engine::Settings::SetInt("popup_shown_help_plant_water", 1);
  engine::Settings::SetInt("theme_tutorial_done", 1);
  auto& go = fixture.backend().engine().CreateObject("Debug");
  go.AddComponent<zolt::GameInitializer>().InitializeDailyPlant();
  EXPECT_FALSE(SaveManager::HaveSaveFile("daily_plant_controller"));
  EXPECT_TRUE(SaveManager::HaveSaveFile("inventory_stocks"));
  engine::SettingsStore fromDisk(engine::Settings::Store().filePath());
  EXPECT_FALSE(fromDisk.HasKey("popup_shown_help_plant_water"));
  // The test never flushes the settings itself, so by the time the call returns the kept mark must
  // have reached the disk as well.
  EXPECT_TRUE(fromDisk.HasKey("theme_tutorial_done"));
  EXPECT_TRUE(fixture.backend().engine().quitRequested());
}

// The second-screen check: the second camera goes to display 1, which is switched
// on when there is one, and it never takes the window's main view.
TEST(SecondDisplayTest, TheSecondCameraGoesToTheSecondDisplayWhenThereIsOne) {
  // With two displays the second must be switched on. With one, the tool only logs that, yet the
  // camera's target is still 1 in both rounds.
  for (int count : {2, 1}) {
    engine::HeadlessBackend backend({"", 1, false});
    engine::Display::SetCount(count);
    engine::LogCapture log;
    auto& go = backend.engine().CreateObject("DisplayTest");
    // Created before the first camera on purpose of the check below: if the earliest enabled
    // camera simply became the main one, this one would win.
    engine::Camera& second = go.AddChild("Camera2").AddComponent<engine::Camera>();
    engine::Camera& first = go.AddChild("Camera1").AddComponent<engine::Camera>();
    auto& test = go.AddComponent<zolt::DisplayTest>();
    test.camera1 = &first;
    test.camera2 = &second;
    backend.Step();
    EXPECT_EQ(second.targetDisplay, 1);
    EXPECT_EQ(engine::Camera::main(), &first) << "enabled first, but on the second display";
    // This has to stop the test, because the indexing below needs the entries to exist.
    ASSERT_EQ(engine::Display::displays().size(), static_cast<size_t>(count));
    EXPECT_TRUE(engine::Display::displays()[0].active());
    if (count == 2) {
      EXPECT_TRUE(engine::Display::displays()[1].active());
    } else {
      EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Info, "one display"));
    }
  }
}

// Every game over the bus carries, in order.
struct GameOvers {
  // The bus is given this object's address, so the recorder must not be copied or moved while
  // subscribed. Its lifetime is the subscription: the destructor takes it off the bus.
  GameOvers() { zolt::EventBroadcaster::Subscribe<zolt::GameOverEvent>(this, &GameOvers::On); }
  ~GameOvers() { zolt::EventBroadcaster::Unsubscribe<zolt::GameOverEvent>(this, &GameOvers::On); }
  void On(const zolt::GameOverEvent& e) {
    seen.push_back(e.Payload);
    // The start date is read while the event is being delivered, because a later game replaces it.
    startDates.push_back(zolt::GameContextData::StartDate());  // what "play_end" reports
  }
  std::vector<zolt::GameCompletePayload> seen;
  std::vector<std::string> startDates;
};

// Builds on the shared game fixture. BootRun has to come before anything that uses services or
// skins, since both are null until then. The flag is stored and bound before services and skins
// are booted.
class DebugGameTest : public gameflowtest::GameFixture {
 protected:
  // A new run in debug mode (or not), with the app's records and skins.
  void BootRun(bool debug = true) {
    Boot();
    engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, debug ? 1 : 0);
    zolt::DebugModeSettings::Bind(false);
    services = &zolt::NormalGameServices::Boot();
    // The skins live in the persistent scene, so they outlast a game scene that is closed and
    // opened again.
    skins = &engine().PersistentScene().CreateObject("Skins").AddComponent<zolt::SkinSystemBoot>();
    skins->Boot(*services);
    // This link can only be set now, because the equipment comes from the skin system, which
    // itself is booted with the services.
    services->equipment = &skins->GetEquipment();
  }
  void TearDown() override {
    // The debug settings are released before the base fixture takes its own state down.
    zolt::DebugModeSettings::Shutdown();
    GameFixture::TearDown();
  }
  engine::InputField& Field(engine::GameObject& go, const char* name, const char* text) {
    engine::InputField& f = engine::InputField::Create(go, name, {200, 100}, 40);
    f.SetText(text);
    return f;
  }
  // The slot is dereferenced without a check, so call this only when a skin is equipped.
  int Equipped() { return skins->GetEquipment().GetItem("skin")->Id(); }

  zolt::NormalGameServices* services = nullptr;
  zolt::SkinSystemBoot* skins = nullptr;
};

TEST(GameOverWithScoreTest, OnlyAWholeIntegerIsRead) {
  // Spaces around the number and a single sign are allowed. Trailing letters, a fraction or two
  // signs are refused, and so is 99999999999, which does not fit an int, rather than being cut to
  // size.
  const struct Case {
    const char* text;
    std::optional<int> value;
  } cases[] = {{"1400", 1400}, {" -12 ", -12}, {"+7", 7}, {"", std::nullopt}, {"12a", std::nullopt},
               {"3.5", std::nullopt}, {"+-3", std::nullopt}, {"99999999999", std::nullopt}};
  for (const Case& c : cases) EXPECT_EQ(zolt::GameOverWithScore::ParseInt(c.text), c.value) << "'" << c.text << "'";
}

// Typed values that do not parse change nothing; good ones end the game with them.
TEST_F(DebugGameTest, GameOverWithScoreEndsTheGameWithTheTypedValuesOrChangesNothing) {
  BootRun();
  Open(true);
  ASSERT_TRUE(RunUntilWaiting());
  GameOvers overs;
  auto& go = engine().CreateObject("Over");
  auto& tool = go.AddComponent<zolt::GameOverWithScore>();
  engine::InputField& score = Field(go, "score", "");
  engine::InputField& level = Field(go, "level", "");
  engine::InputField& blocks = Field(go, "blocks", "");
  tool.inputField = &score;
  tool.levelInputField = &level;
  tool.blockClearedInputField = &blocks;
  tool.scoreController = p.score;
  tool.environment = p.environment;
  // The bad rows come first because the good one ends the game. Each bad row has just one wrong
  // field, a different one each time, so every field is shown to be checked.
  const struct Case {
    const char *score, *level, *blocks;
    bool over;
  } cases[] = {
      {"1400", "seven", "33", false},
      {"1400", "7", "", false},
      {"14x", "7", "33", false},
      {"1400", "7", "33", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.score) + "/" + c.level + "/" + c.blocks);
    score.SetText(c.score);
    level.SetText(c.level);
    blocks.SetText(c.blocks);
    engine::LogCapture log;
    EXPECT_EQ(tool.Over(), c.over);
    if (!c.over) {
      EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "is not an integer"));
      // Thirty frames give a game over started by mistake time to show up.
      Frames(30);
      EXPECT_TRUE(overs.seen.empty());
      // In the first two rows the score itself is a valid 1400, so a zero here shows that nothing
      // is applied until all three fields have parsed.
      EXPECT_EQ(p.score->CurrentScore().Value(), 0);
      EXPECT_TRUE(Waiting()) << "the game goes on";
    }
  }
  // The event does not have to come at once: up to 1200 frames are allowed for it.
  ASSERT_TRUE(backend_->RunUntil([&] { return !overs.seen.empty(); }, 1200));
  const zolt::GameCompletePayload& over = overs.seen.front();
  EXPECT_EQ(over.score, 1400);
  // 1400 / 7 = 200.
  EXPECT_EQ(over.defaultScore, 200) << "a seventh of the score";
  EXPECT_EQ(over.level, 7);
  EXPECT_EQ(over.rankResult.blocksGet, 33u) << "the blocks cleared go to the rank";
  EXPECT_EQ(overs.seen.size(), 1u);
}

// The simulator is run on a small hand-made home: a frame, a layer and one screen with the id it
// looks for. The test plays the part of the interrupting pass by firing interruptingDone itself,
// and so decides when the next simulation may start.
TEST_F(DebugGameTest, TheSimulatorEndsOneMadeUpGameAtATime) {
  BootRun();
  auto& root = engine().CreateObject("Home");
  auto& frame = root.AddComponent<UIFrame>();
  auto& layer = root.AddChild("Screens").AddComponent<ScreenLayer>();
  frame.SetScreenLayer(&layer);
  auto& home = layer.gameObject().AddChild("home").AddComponent<UIScreen>();
  home.SetId(zolt::GameOverSimulator::kHomeScreenId);
  layer.AddScreen(home);
  int opened = 0;
  auto openedSub = home.SubscribeOnOpen([&] { ++opened; });
  engine::Event<> interruptingDone;
  auto& sim = root.AddChild("Simulator").AddComponent<zolt::GameOverSimulator>();
  sim.rankManager = services->rank.get();
  sim.currencyManager = &services->currencies->Manager();
  sim.coin = services->currencies->Find("coin");
  sim.uiFrame = &frame;
  sim.interruptingDone = &interruptingDone;
  Frames(1);
  // Any opening of the home before the first simulation is set aside here, so the final check
  // counts only those that follow.
  const int openedBefore = opened;
  // A start date left by a game played long ago.
  engine::Settings::SetString(zolt::GameContextData::kStartDateKey, "2001-01-01 00:00:00");
  GameOvers overs;
  // Counts and coins are compared with these starting values, so the test does not depend on what
  // the records held before.
  const int plays = zolt::PlayCounter::PlayCount().Value(), gameOvers = zolt::PlayCounter::GameOverCount();
  const int coins = sim.currencyManager->GetAmount(*sim.coin);
  const struct Step {
    const char* what;
    std::function<void()> act;
    // A running total, not the number of events in this step.
    size_t overs;
  } steps[] = {
      // D and four fingers are the debug panel's.
      {"D", [&] { backend_->PressKey(engine::Key::D); }, 0},
      {"four fingers", [&] { backend_->SetTouchCount(4); }, 0},
      {"G", [&] { backend_->SetTouchCount(0); backend_->PressKey(engine::Key::G); }, 1},
      {"G again during the pass", [&] { backend_->PressKey(engine::Key::G); }, 1},
      {"the pass ends", [&] { interruptingDone.Invoke(); }, 1},
      {"five fingers after the pass", [&] { backend_->SetTouchCount(5); }, 2},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    s.act();
    Frames(2);
    EXPECT_EQ(overs.seen.size(), s.overs);
  }
  backend_->SetTouchCount(0);
  // Both size checks stop the test, because front() and back() need entries.
  ASSERT_EQ(overs.startDates.size(), 2u);
  EXPECT_NE(overs.startDates.front(), "2001-01-01 00:00:00") << "each made-up game starts when it ends";
  ASSERT_EQ(overs.seen.size(), 2u);
  const zolt::GameCompletePayload& first = overs.seen.front();
  EXPECT_EQ(first.gameMode, zolt::GameMode::Normal);
  EXPECT_EQ(first.score, 500);
  EXPECT_EQ(first.defaultScore, 500);
  EXPECT_EQ(first.level, 10);
  EXPECT_EQ(first.blockCleared, 200);
  EXPECT_EQ(first.setSizeSum, 15);
  // Together with the next line this fixes the order: the payload carries the old play count but
  // the new game over count. Moving either counter across the event would change what listeners
  // see.
  EXPECT_EQ(first.playCount, plays) << "the play is counted after the event";
  EXPECT_EQ(first.gameOverCount, gameOvers + 1) << "the game over is counted before it";
  EXPECT_EQ(first.rankResult.blocksGet, 200u);
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays + 2);
  EXPECT_EQ(zolt::PlayCounter::GameOverCount(), gameOvers + 2);
  // Two games at 500 points each go with 1000 coins in all.
  EXPECT_EQ(sim.currencyManager->GetAmount(*sim.coin), coins + 1000);
  // The second game starts from where the first left the rank, so the first result was really
  // stored and not only reported.
  EXPECT_EQ(overs.seen.back().rankResult.prevBlock, first.rankResult.currBlock) << "200 more blocks toward the rank";
  EXPECT_EQ(overs.seen.back().rankResult.blocksGet, 200u);
  EXPECT_EQ(opened - openedBefore, 2) << "each simulation shows the home";
}

TEST_F(DebugGameTest, TheSimulatorIsGoneOutsideDebugMode) {
  BootRun(false);
  // Held as a ComponentRef because the component is expected to be destroyed within the next
  // frame. A raw pointer would dangle, while the reference can be asked and turns empty.
  engine::ComponentRef<zolt::GameOverSimulator> sim = &engine().CreateObject("Simulator").AddComponent<zolt::GameOverSimulator>();
  Frames(1);
  EXPECT_FALSE(sim.get());
}

// A click equips any skin at once; the choice stands when the game scene is built
// again, and the board draws with it.
TEST_F(DebugGameTest, TheSkinPickerEquipsAndTheChoiceOutlivesTheScene) {
  BootRun();
  Open(true);
  auto& panel = engine().CreateObject("Picker");
  engine::GameObject& contents = panel.AddChild("Contents");
  auto& picker = panel.AddComponent<zolt::DebugSelectSkin>();
  picker.skinInfoTable = &skins->Table();
  picker.equipment = &skins->GetEquipment();
  // The prefab carries both components that the test reads back: the Image for the thumbnail and
  // the Button for the click.
  picker.skinButtonPrefab = engine::Prefab("SkinButton", [](engine::GameObject& go) {
    go.AddComponent<engine::Image>();
    go.AddComponent<engine::Button>();
  });
  picker.contents = &contents;
  Frames(1);
  const auto& infos = skins->Table().skinInfos;
  // The count has to match before a child can be looked up by its index in the table.
  ASSERT_EQ(contents.children().size(), infos.size()) << "one button per skin, in the table's order";
  // The skin is found by name, so its place in the table may change. If it is missing, the search
  // ends at infos.size() and the check after it stops the test.
  size_t wood = 0;
  while (wood < infos.size() && infos[wood].skin->Name() != "Wood") ++wood;
  ASSERT_LT(wood, infos.size());
  const auto& button = contents.children()[wood];
  EXPECT_EQ(button->GetComponent<engine::Image>()->sprite(), infos[wood].skin->Thumbnail());
  button->GetComponent<engine::Button>()->onClick.Invoke();
  EXPECT_EQ(Equipped(), infos[wood].skin->Id()) << "not owned, still equipped";

  // Closing takes several frames, so it is stepped to its end, up to 600 frames. The placement
  // stack is then unwound to HOME before the scene is opened a second time.
  auto closing = zolt::GameStarter::CloseCurrentGame();
  ASSERT_TRUE(backend_->RunUntil([&] { return closing.IsDone(); }, 600));
  while (zolt::GamePlacementStack::Current() != zolt::GamePlacementStack::Placement::HOME) zolt::GamePlacementStack::Pop();
  Open(true);
  EXPECT_EQ(Equipped(), infos[wood].skin->Id());
  // Read only after the second Open, so the sprite belongs to the newly built board. It shows that
  // the choice is drawn, not merely remembered.
  const auto* cell = p.board->GetBlockCellObject(0, 0)->gameObject().GetComponentInChildren<engine::SpriteRenderer>();
  ASSERT_NE(cell, nullptr);
  ASSERT_TRUE(infos[wood].skin->Theme());
  EXPECT_EQ(cell->sprite(), infos[wood].skin->Theme()->cell.Resolve());
}

TEST(DebugReadoutsTest, TheTextsOfTheDealAndTheDefaultScores) {
  std::vector<engine::Vec2Int> one = {{0, 0}};
  // All three share the same single cell, since only the first argument appears in the text: 12,
  // 7, 31 in the order of the deal.
  zolt::Shape a(12, 0, one), b(7, 0, one), c(31, 0, one);
  zolt::ShapeFactoryPullData deal{"killer", {&a, &b, &c}, 4};
  EXPECT_EQ(zolt::debugtools::ShapeFactoryPullData::Format(deal), "factory :: killer\n shapes :: 12, 7, 31\nround :: 4");
  engine::LogCapture log;
  // Two shapes are left. The format needs three, so it gives an empty text and logs an error
  // instead of reading past the end.
  deal.shapes.pop_back();
  EXPECT_EQ(zolt::debugtools::ShapeFactoryPullData::Format(deal), "");
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "fewer than three"));
  // The average prints as 37.5, with no trailing zeros, and the space before each line break is
  // part of the expected text.
  EXPECT_EQ(zolt::DefaultScoreData::Format(42, 100, 37.5f),
            "Current default score :: 42 \nGlobal default highscore :: 100 \nAverage default score :: 37.5");
}

TEST(ConfigTogglesTest, EachSwitchSetsItsEffectOrShowsItsPart) {
  engine::HeadlessBackend backend({"", 1, false});
  testsupport::FakeInGameConfig config;
  auto& go = backend.engine().CreateObject("Toggles");
  auto& toggles = go.AddComponent<zolt::ConfigToggles>();
  toggles.inGameConfig = &config;
  // The order here differs from that of the toggles: parts[0] goes with t[2], parts[1] with t[3],
  // parts[2] with t[4] and parts[3] with t[5]. The first two toggles have no part and act on the
  // config instead.
  engine::GameObject* parts[4] = {&go.AddChild("coins"), &go.AddChild("items"), &go.AddChild("back"), &go.AddChild("balloon")};
  toggles.coinUiObject = parts[0];
  toggles.itemPanelObject = parts[1];
  toggles.backButtonObject = parts[2];
  toggles.surpriseObject = parts[3];
  auto make = [&](const char* name) {
    auto& t = go.AddChild(name).AddComponent<engine::Toggle>();
    // Set without a notification, so the toggles start on before anything listens. Switching them
    // off later is then a real change.
    t.SetIsOnWithoutNotify(true);
    return &t;
  };
  engine::Toggle* t[6] = {make("effect"), make("level_up"), make("coin_ui"), make("item"), make("back_button"), make("surprise")};
  toggles.effect = t[0];
  toggles.levelUp = t[1];
  toggles.coinUi = t[2];
  toggles.item = t[3];
  toggles.backButton = t[4];
  toggles.surpriseToggle = t[5];
  // One frame runs after all the fields are set, so that the component can hook itself to the
  // toggles before they are switched.
  backend.Step();
  for (engine::Toggle* toggle : t) toggle->SetIsOn(false);
  EXPECT_FALSE(config.wowEffect);
  EXPECT_FALSE(config.levelUpEffect);
  for (engine::GameObject* part : parts) EXPECT_FALSE(part->activeSelf()) << part->name();
  // Only two of the six are switched on again. The level-up effect and the coin display have to
  // stay off, which shows that each toggle drives its own target alone.
  t[0]->SetIsOn(true);
  t[3]->SetIsOn(true);
  EXPECT_TRUE(config.wowEffect);
  EXPECT_FALSE(config.levelUpEffect);
  EXPECT_TRUE(parts[1]->activeSelf());
  EXPECT_FALSE(parts[0]->activeSelf());
}

}  // namespace

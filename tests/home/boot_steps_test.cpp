// The boot steps of the economy: the item step's order (skins known, stocks loaded,
// default skins given silently, later changes reported), a repeated item id, the
// debug unlocks and the statistics listener.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/InGameConfigImpl.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "framework/save/SaveManager.h"
#include "home/boot/ItemSystemLoader.h"
#include "home/boot/StatisticsManagerLoader.h"
#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "shell/boot/EconomyLoaders.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinManager.h"

namespace {

// Collects the item ids of broadcast events in the order they arrive, so a test can check both
// which items were reported and how often.
struct ItemEvents {
  void On(const zolt::ItemEvent& e) { ids.push_back(e.ItemId); }
  std::vector<int> ids;
};

// Models launches of the game. NewRun and EndRun bracket one launch, and since both use the same
// dir_, a later run finds what an earlier one saved. The directory name holds the process id and
// the test name, so tests running side by side do not share saves.
class BootStepsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() /
           ("zolt_steps_" + std::to_string(::getpid()) + "_" +
            ::testing::UnitTest::GetInstance()->current_test_info()->name());
    // Clears what an interrupted earlier run with the same name may have left, so that the test
    // starts without saves.
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    // Subscribed once for the whole test, not per run, so events from every simulated launch land
    // in the same list.
    zolt::EventBroadcaster::Subscribe(&events_, &ItemEvents::On);
    NewRun();
  }
  void TearDown() override {
    // Ends the run before the directory is deleted, so that no pending save is still being written
    // into it.
    EndRun();
    zolt::EventBroadcaster::Unsubscribe(&events_, &ItemEvents::On);
    zolt::DebugModeSettings::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void NewRun() {
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{dir_.string(), 5, true});
    Korvi::Save::SaveManager::Initialize();
    zolt::ActionIdTable::Initialize();
    zolt::SkinManager::Clear();
  }
  // Waits for the writes first: the next run may read the same files at once. The skin list is
  // static and survives the backend, so it is cleared separately.
  void EndRun() {
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
    zolt::SkinManager::Clear();
  }
  // The component belongs to the current backend's scene, so the returned reference is dead after
  // EndRun.
  template <typename T>
  T& Place(const std::string& name) {
    return backend_->engine().ActiveScene().CreateObject(name).AddComponent<T>();
  }
  // Expects the step to finish without a frame being stepped. Result() rethrows whatever the step
  // threw, so a failing step fails the test. A failed ASSERT leaves just this helper, not the
  // calling test.
  static void RunStep(zolt::Loader& step) {
    auto task = step.Load();
    ASSERT_TRUE(task.IsDone());
    task.Result();
  }

  std::filesystem::path dir_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  ItemEvents events_;
};

// Both launches expect a stock of exactly 1 for the default skin. The first grants it; the second
// starts with a fresh inventory over the same saves and must not end up with 2.
TEST_F(BootStepsTest, ItemStepGivesDefaultSkinsSilentlyEveryBoot) {
  auto skinA = std::make_shared<zolt::IntegratedSkin>(1000, "plain", zolt::SkinTier::Normal);
  auto skinB = std::make_shared<zolt::IntegratedSkin>(1001, "wood", zolt::SkinTier::Normal);
  zolt::SkinInfoTable table({zolt::SkinInfo{skinA}, zolt::SkinInfo{skinB}});
  Korvi::ItemSystem::SimpleItem reroll(101, "reroll");
  for (int boot = 0; boot < 2; ++boot) {
    SCOPED_TRACE(boot);
    // SetUp has already started the first run, so only the second pass starts one.
    if (boot) NewRun();
    events_.ids.clear();
    // Created anew per launch, so whatever carries over has to come from the save files. The step
    // keeps raw pointers to these objects, and EndRun at the bottom of the loop destroys it while
    // they still exist.
    Korvi::ItemSystem::ItemManager items;
    Korvi::ItemSystem::Inventory inventory;
    zolt::TimeLimitItemManager timeLimits;
    zolt::ItemPossessionChecker possession;
    auto& step = Place<zolt::ItemSystemLoader>("ItemSystemLoader");
    step._skinInfoTable = &table;
    step._itemManager = &items;
    step._inventory = &inventory;
    // skinB is in the table but is not a default, so it must be known to the item manager and have
    // a stock of 0.
    step._defaultSkins = {skinA};
    step._timeLimitItemManager = &timeLimits;
    step._itemPossessionChecker = &possession;
    step._simpleItems = {&reroll};
    RunStep(step);

    EXPECT_EQ(inventory.GetStock(*skinA), 1);
    EXPECT_EQ(inventory.GetStock(*skinB), 0);
    EXPECT_EQ(items.GetItemById(1001), skinB.get());
    EXPECT_EQ(items.GetItemById(101), &reroll);
    EXPECT_EQ(zolt::SkinManager::GetAllSkins().size(), 2u);
    EXPECT_EQ(zolt::ActionIdTable::GetName(101), "reroll");
    // The grant is not reported; a change afterwards is.
    EXPECT_TRUE(events_.ids.empty());
    // Three units obtained in one call count as one change, so one id is expected and not three.
    inventory.Obtain(reroll, 3, 30001);
    EXPECT_EQ(events_.ids, std::vector<int>{101});
    EndRun();
  }
  // TearDown ends a run itself, so one is started again after the loop closed the last.
  NewRun();
}

TEST_F(BootStepsTest, ARepeatedItemIdStopsTheItemStep) {
  // Shares id 101 with the simple item below.
  auto skin = std::make_shared<zolt::IntegratedSkin>(101, "clash", zolt::SkinTier::Normal);
  zolt::SkinInfoTable table({zolt::SkinInfo{skin}});
  Korvi::ItemSystem::SimpleItem reroll(101, "reroll");
  Korvi::ItemSystem::ItemManager items;
  Korvi::ItemSystem::Inventory inventory;
  zolt::TimeLimitItemManager timeLimits;
  zolt::ItemPossessionChecker possession;
  auto& step = Place<zolt::ItemSystemLoader>("ItemSystemLoader");
  step._skinInfoTable = &table;
  step._itemManager = &items;
  step._inventory = &inventory;
  step._timeLimitItemManager = &timeLimits;
  step._itemPossessionChecker = &possession;
  step._simpleItems = {&reroll};
  // Load is called directly so that the exception can be checked. It does not escape from Load:
  // the task counts as done, and Result() throws it.
  auto task = step.Load();
  ASSERT_TRUE(task.IsDone());
  EXPECT_THROW(task.Result(), std::invalid_argument);
}

// Each row gives debug mode, the step's own switch and the expected unlock. Only the row with both
// set to true unlocks anything.
TEST_F(BootStepsTest, DebugUnlocksOnlyInDebugMode) {
  const struct Case {
    bool debug, enabled, unlocked;
  } cases[] = {{false, true, false}, {true, false, false}, {true, true, true}};
  Korvi::ItemSystem::SimpleItem noads(105, "noads", nullptr, 1);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.debug) + std::to_string(c.enabled));
    // Each case gets an empty save directory. The old run is closed before its files are removed,
    // and the new one starts after the directory is back.
    EndRun();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    NewRun();
    // Drops the binding left by the previous case, so that Bind takes this row's value.
    zolt::DebugModeSettings::Shutdown();
    zolt::DebugModeSettings::Bind(c.debug);
    Korvi::ItemSystem::Inventory inventory;
    zolt::InGameConfigImpl config(inventory, noads);
    config.Initialize();
    auto& step = Place<zolt::DebugSettingsLoader>("DebugSettingsLoader");
    step._inGameConfig = &config;
    step._enableDebugUnlock = c.enabled;
    RunStep(step);
    EXPECT_EQ(config.DailyChallengeUnlocked(), c.unlocked);
    EXPECT_EQ(config.DailyPlantUnlocked(), c.unlocked);
    EXPECT_EQ(config.FooterPanelUnlocked(), c.unlocked);
  }
}

TEST_F(BootStepsTest, StatisticsFollowNormalGameOversOnly) {
  zolt::StatisticsManager statistics;
  // The step fills this pointer through its address, and the test owns the recorder. Declared
  // after the statistics, it is destroyed before them.
  std::unique_ptr<zolt::StatisticsRecorder> recorder;
  auto& step = Place<zolt::StatisticsManagerLoader>("StatisticsManagerLoader");
  step._statisticsManager = &statistics;
  step._recorder = &recorder;
  RunStep(step);
  ASSERT_TRUE(recorder);
  for (zolt::GameMode mode : {zolt::GameMode::Timer, zolt::GameMode::Number, zolt::GameMode::Normal}) {
    zolt::GameCompletePayload p;
    p.gameMode = mode;
    p.score = 700;
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
  }
  // All three games score 700, so counting the Timer and Number games as well would give 2100.
  EXPECT_EQ(statistics.ScoreSum(), 700);
}

}  // namespace

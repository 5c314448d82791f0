// Debug tools: the wipes of saved data and the grants.
#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include "engine/settings/SettingsStore.h"
#include "shell/debug/GameInitializer.h"
#include "tests/framework/save_test_support.h"

namespace {

using namespace zolt_test;

// Counts the encodes that got through the gate.
class CountingGate : public GateCodec {
 public:
  Korvi::Save::Nrbf::Result<std::vector<std::uint8_t>> Encode(const SaveDict& root) const override {
    auto r = GateCodec::Encode(root);
    ++finished;
    return r;
  }
  mutable std::atomic<int> finished{0};
};

TEST(GameInitializerTest, TheWipeWaitsForTheRunningWriteThenLeavesNothingAndQuits) {
  TempDir dir;
  SaveFixture fixture(dir.path());
  engine::Engine& e = fixture.backend().engine();
  engine::Settings::SetInt("coin_pouch_level", 3);
  engine::Settings::Store().Flush();
  auto gate = std::make_shared<CountingGate>();
  SaveManager::SetCodec(gate);
  TestSaveable game("game", SaveDict{{"v", 1}});
  SaveManager::Save(game);
  gate->WaitEntered(1);  // the write is running
  std::thread opener([&] { gate->Open(); });

  auto& go = e.CreateObject("Debug");
  go.AddComponent<zolt::GameInitializer>().InitializeGame();
  opener.join();
  EXPECT_EQ(gate->finished.load(), 1) << "returned before the running write had finished";
  EXPECT_TRUE(e.quitRequested());
  EXPECT_FALSE(SaveManager::HaveSaveFile("game"));
  EXPECT_FALSE(fs::exists(dir.path() / "save") && !fs::is_empty(dir.path() / "save"));
  // What a new run reads from the disk: no settings left.
  engine::SettingsStore fromDisk(engine::Settings::Store().filePath());
  EXPECT_FALSE(fromDisk.HasKey("coin_pouch_level"));
}

TEST(GameInitializerTest, ThePlantWipeTakesOnlyThePlantsFileAndMarks) {
  TempDir dir;
  SaveFixture fixture(dir.path());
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
  EXPECT_TRUE(fromDisk.HasKey("theme_tutorial_done"));
  EXPECT_TRUE(fixture.backend().engine().quitRequested());
}

}  // namespace

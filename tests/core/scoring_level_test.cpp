/*
 * Checks how experience turns into levels: the requirement figures, gains while open and while
 * locked, the order of the notifications, and saving, loading and resetting. LevelLog gathers the
 * controller's own signals and the broadcast event into one list, so a test can compare their
 * relative order as well as their content.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/scoring/InGameLevelController.h"
#include "framework/save/nrbf/SaveDict.h"

using zolt::InGameLevelController;

namespace {

// The callbacks hold this object's address, so a LevelLog has to stay where it was built. The bus
// subscription is taken back by hand in the destructor.
struct LevelLog {
  explicit LevelLog(InGameLevelController& c) {
    exp = c.ExperienceUpdated.Subscribe([this](int e) { log.push_back("exp " + std::to_string(e)); });
    up = c.LevelUp.Subscribe([this](int l, int e) { log.push_back("up " + std::to_string(l) + " " + std::to_string(e)); });
    zolt::EventBroadcaster::Subscribe(this, &LevelLog::OnBus);
  }
  ~LevelLog() { zolt::EventBroadcaster::Unsubscribe(this, &LevelLog::OnBus); }
  void OnBus(const zolt::InGameLevelUp& e) { log.push_back("bus " + std::to_string(e.level) + " " + std::to_string(e.exp)); }
  std::vector<std::string> log;
  engine::Subscription exp, up;
};

TEST(InGameLevelTest, Requirements) {
  const std::pair<int, int> table[] = {{1, 100}, {2, 240}, {9, 2340}, {10, 2800}, {11, 3000}, {12, 3200}};
  for (auto [level, req] : table) EXPECT_EQ(InGameLevelController::GetExpRequirement(level), req) << level;
  EXPECT_EQ(InGameLevelController::GetTotalRequirement(1), 0);
  // 100 for level 1 plus 240 for level 2 makes 340, so a score of exactly 340 already counts as
  // level 3.
  EXPECT_EQ(InGameLevelController::GetTotalRequirement(3), 340);
  EXPECT_EQ(InGameLevelController::GetLevelFromScore(340), 3);
  EXPECT_EQ(InGameLevelController::GetLevelFromScore(339), 2);
  EXPECT_EQ(InGameLevelController::GetLevelFromScore(0), 1);
}

TEST(InGameLevelTest, GainsLevelUpOneAtATime) {
  InGameLevelController c;
  LevelLog log(c);
  c.GainExperience(60);
  // 60 + 50 = 110 passes the 100 needed at level 1 and leaves 10. This gain sends no experience
  // update, just the two level messages.
  c.GainExperience(50);
  EXPECT_EQ(log.log, (std::vector<std::string>{"exp 60", "up 2 10", "bus 2 10"}));

  InGameLevelController big;
  big.GainExperience(500);
  EXPECT_EQ(big.Level, 2);
  EXPECT_EQ(big.Experience, 400);
  // The 500 raised the level once and left 400, more than the 240 level 2 needs. A gain of 0 still
  // runs the check: 400 - 240 = 160.
  big.GainExperience(0);
  EXPECT_EQ(big.Level, 3);
  EXPECT_EQ(big.Experience, 160);
  EXPECT_FLOAT_EQ(big.BonusFactor(), 3.0f);
}

TEST(InGameLevelTest, LockedIgnoresGains) {
  InGameLevelController c;
  LevelLog log(c);
  c.IsLocked = true;
  c.GainExperience(1000);
  EXPECT_EQ(c.Level, 1);
  EXPECT_EQ(c.Experience, 0);
  EXPECT_TRUE(log.log.empty());
}

TEST(InGameLevelTest, SaveLoadAndReset) {
  InGameLevelController c;
  c.GainExperience(150);
  const auto data = c.GetSaveData();
  EXPECT_EQ(data.GetInt32("ver"), 0);
  InGameLevelController loaded;
  int loads = 0, resets = 0;
  auto l = loaded.Loaded.Subscribe([&] { ++loads; });
  auto r = loaded.Reset.Subscribe([&] { ++resets; });
  loaded.Load(&data);
  EXPECT_EQ(loaded.Level, 2);
  EXPECT_EQ(loaded.Experience, 50);
  EXPECT_EQ(loads, 1);
  // The exp entry is missing, so the level 5 that is present is not taken over either.
  Korvi::Save::SaveDict partial{{"level", int32_t{5}}};
  loaded.Load(&partial);  // damaged: kept as it was
  EXPECT_EQ(loaded.Level, 2);
  loaded.OnEnvironmentReset();
  EXPECT_EQ(loaded.Level, 1);
  EXPECT_EQ(loaded.Experience, 0);
  EXPECT_EQ(resets, 1);
}

}  // namespace

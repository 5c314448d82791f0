/*
 * Checks how HighScoreManager keeps an overall best and a best per day, from the defaults through
 * score checks and recording to a reload. Each test gets a fresh engine run, and its managers are
 * set up by Initialize or Load before their bests are read. The tests pick the day by overriding
 * today's date, then broadcast a GameStartEvent when a manager that is already running has to move
 * to that day.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "framework/time/KorviDateTime.h"
#include "tests/core/records_support.h"

using Korvi::DateTime;
using Korvi::KorviDateTime;
using zolt::HighScoreManager;

namespace {

class HighScoreTest : public ::testing::Test {
 protected:
  recordstest::Run run_;
};

TEST_F(HighScoreTest, FirstStartHasDefaultBestsAndWritesAtGameOver) {
  HighScoreManager m;
  m.Initialize();
  EXPECT_EQ(m.GlobalHighScore().Value(), 100);
  EXPECT_EQ(m.DailyHighScore().Value(), 100);
  // Both flags start out true although nothing was played. A check reports only a change from
  // false to true, so a score has to be seen at or below a best before passing it counts.
  EXPECT_TRUE(m.GlobalHighScoreBroken());
  EXPECT_TRUE(m.DailyHighScoreBroken());
  EXPECT_FALSE(Korvi::Save::SaveManager::HaveSaveFile(m));
  // 80 does not beat the default of 100, so the best stays, yet the save file is still written.
  m.RecordHighScore(80, 20);
  EXPECT_TRUE(Korvi::Save::SaveManager::HaveSaveFile(m));
  EXPECT_EQ(m.GlobalHighScore().Value(), 100);
}

TEST_F(HighScoreTest, LegacySettingBecomesTheOverallBest) {
  engine::Settings::SetInt("high_score", 3500);
  HighScoreManager m;
  m.Initialize();
  EXPECT_EQ(m.GlobalHighScore().Value(), 3500);
  // The old key is gone after it is taken over, so 3500 lives on only in the manager's own data.
  EXPECT_FALSE(engine::Settings::HasKey("high_score"));
}

TEST_F(HighScoreTest, ChecksAnnounceOnlyFreshCrossings) {
  HighScoreManager m;
  m.Initialize();
  std::vector<std::string> events;
  auto g = m.OnGlobalHighScoreBroken.Subscribe([&] { events.push_back("global"); });
  auto d = m.OnDailyHighScoreBroken.Subscribe([&] { events.push_back("daily"); });
  // Each pair is {daily, global}, both bests being 100. 50 clears the flags, 120 crosses, 121 is
  // already above, 90 clears them again and 130 crosses a second time.
  const std::pair<int, std::pair<bool, bool>> checks[] = {
      {50, {false, false}}, {120, {true, true}}, {121, {false, false}}, {90, {false, false}}, {130, {true, true}}};
  for (const auto& [score, want] : checks) EXPECT_EQ(m.CheckHighScore(score), want) << score;
  EXPECT_EQ(events, (std::vector<std::string>{"global", "daily", "global", "daily"}));

  // A score already above the bests at the first check (a continued game) says nothing.
  HighScoreManager continued;
  continued.Initialize();
  EXPECT_EQ(continued.CheckHighScore(500), (std::pair<bool, bool>{false, false}));

  m.Lock();
  // Unlocked, 10 would clear both flags as 90 did above, and 200 would then be announced.
  m.CheckHighScore(10);
  EXPECT_EQ(m.CheckHighScore(200), (std::pair<bool, bool>{false, false}));
  EXPECT_TRUE(m.GlobalHighScoreBroken());  // untouched while locked
}

TEST_F(HighScoreTest, DailyBestPassedBeforeTheOverallOne) {
  HighScoreManager m;
  m.Initialize();
  m.RecordHighScore(300, 50);  // overall 300; today 300
  KorviDateTime::OverrideToday(DateTime(2031, 5, 2));
  zolt::EventBroadcaster::Broadcast(zolt::GameStartEvent(zolt::GameMode::Normal, 0,
                                                         zolt::GameStartEvent::StartType::NEW, 1));
  EXPECT_EQ(m.DailyHighScore().Value(), 100);  // a new day
  // Clears both flags, so that 150 counts as a crossing of the new day's 100 but not of the
  // overall 300.
  m.CheckHighScore(0);
  EXPECT_EQ(m.CheckHighScore(150), (std::pair<bool, bool>{true, false}));
  EXPECT_EQ(m.CheckHighScore(310), (std::pair<bool, bool>{false, true}));
  m.RecordHighScore(310, 70);
  EXPECT_EQ(m.GetDailyHighScore(DateTime(2031, 5, 2)), 310);
  EXPECT_EQ(m.GlobalHighScore().Value(), 310);
  // The second argument of RecordHighScore comes back here: 70 from the last call.
  EXPECT_EQ(m.DefaultGlobalHighScore(), 70);
}

TEST_F(HighScoreTest, WeeklyBestCoversEightDays) {
  HighScoreManager m;
  m.Initialize();
  const DateTime day = DateTime(2030, 1, 10);
  EXPECT_EQ(m.GetWeeklyHighScore(day), 100);
  KorviDateTime::OverrideToday(DateTime(2030, 1, 3));  // seven days before
  zolt::EventBroadcaster::Broadcast(zolt::GameStartEvent(zolt::GameMode::Normal, 0,
                                                         zolt::GameStartEvent::StartType::NEW, 1));
  m.RecordHighScore(777, 1);
  EXPECT_EQ(m.GetWeeklyHighScore(day), 777);
  // The window is the given day and the seven before it. For 10 January it begins on the 3rd and
  // holds 777; for the 11th it begins on the 4th.
  EXPECT_EQ(m.GetWeeklyHighScore(day.AddDays(1)), 100);
}

TEST_F(HighScoreTest, DebugModeRecordsNothing) {
  zolt::DebugModeSettings::Bind(true);
  HighScoreManager m;
  m.Initialize();
  m.RecordHighScore(5000, 700);
  EXPECT_EQ(m.GlobalHighScore().Value(), 100);
  EXPECT_FALSE(Korvi::Save::SaveManager::HaveSaveFile(m));
  // The debug setting is static and outlives the fixture, so it is shut down here.
  zolt::DebugModeSettings::Shutdown();
}

TEST_F(HighScoreTest, BestsSurviveARestart) {
  KorviDateTime::OverrideToday(DateTime(2029, 9, 9));
  {
    HighScoreManager m;
    m.Initialize();
    m.RecordHighScore(4321, 600);
  }
  run_.Restart();
  // Restart clears the date override. Without setting it again, the daily best would be looked up
  // under the real date.
  KorviDateTime::OverrideToday(DateTime(2029, 9, 9));
  HighScoreManager m;
  m.Initialize();
  EXPECT_EQ(m.GlobalHighScore().Value(), 4321);
  EXPECT_EQ(m.DailyHighScore().Value(), 4321);
  EXPECT_EQ(m.DefaultGlobalHighScore(), 600);

  // An older file without "default_global" keeps the asset's value.
  HighScoreManager old;
  old._defaultGlobalHighScore = 9;
  Korvi::Save::SaveDict data{{"global", int32_t{800}}};
  old.Load(&data);
  EXPECT_EQ(old.DefaultGlobalHighScore(), 9);
  EXPECT_EQ(old.GlobalHighScore().Value(), 800);
}

}  // namespace

// The statistics of Normal games: what a game over records and saves, the two
// averages, a save read back, and sums that would overflow the file's fields.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "framework/save/SaveManager.h"
#include "home/statistics/StatisticsManager.h"
#include "home/statistics/StatisticsRecorder.h"
#include "tests/engine/TestSupport.h"

namespace {

using zolt::GameMode;
using zolt::StatisticsManager;

// A game-over payload with just the fields these tests vary; the type is NORMAL unless the test
// names another.
zolt::GameCompletePayload Game(GameMode mode, int score, int defaultScore,
                               zolt::GameOverType type = zolt::GameOverType::NORMAL) {
  zolt::GameCompletePayload p;
  p.gameMode = mode;
  p.score = score;
  p.defaultScore = defaultScore;
  p.type = type;
  return p;
}

class StatisticsTest : public ::testing::Test {
 protected:
  StatisticsTest() { Korvi::Save::SaveManager::Initialize(); }
  // Saves may still be writing when a test ends; waiting here lets them finish before the
  // temporary directory goes.
  ~StatisticsTest() override { Korvi::Save::SaveManager::WaitForPendingWrites(); }

  // What the next run would load.
  StatisticsManager Reloaded() {
    // Without the wait the load could run before the last save reached the file.
    Korvi::Save::SaveManager::WaitForPendingWrites();
    StatisticsManager again;
    Korvi::Save::SaveManager::Load(again);
    return again;
  }
  // Goes through the broadcaster instead of calling the manager, so a game counts only if a living
  // recorder is listening.
  static void Over(const zolt::GameCompletePayload& p) {
    zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
  }

  // Declared before the backend because the backend is built with its path; it is also destroyed
  // after it.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
};

TEST_F(StatisticsTest, OnlyNormalGamesAreRecordedAndSaved) {
  StatisticsManager stats;
  {
    // The recorder listens for as long as it lives. The inner scope ends it, so the game broadcast
    // after the brace must change nothing.
    zolt::StatisticsRecorder recorder(stats);
    Over(Game(GameMode::Number, 900, 800));  // a daily level
    Over(Game(GameMode::Timer, 900, 800));
    // Checked before the first Normal game: the other modes must not even write a file, let alone
    // change the sums.
    EXPECT_FALSE(Korvi::Save::SaveManager::HaveSaveFile(stats));
    Over(Game(GameMode::Normal, 1000, 700));
    // A game given up by a restart counts like any other: 1000 + 500 = 1500 and 700 + 450 = 1150
    // over two games, so the averages are 750 and 575.
    Over(Game(GameMode::Normal, 500, 450, zolt::GameOverType::RESTART));
  }
  Over(Game(GameMode::Normal, 1, 1));  // the recorder is gone
  EXPECT_EQ(stats.ScoreSum(), 1500);
  EXPECT_EQ(stats.DefaultScoreSum(), 1150);
  EXPECT_EQ(stats.PlayCount(), 2);
  EXPECT_FLOAT_EQ(stats.ScoreAverage(), 750.0f);
  EXPECT_FLOAT_EQ(stats.DefaultScoreAverage(), 575.0f);

  // The test never calls Save, so what is read back here was saved on the recorder's side.
  const StatisticsManager next = Reloaded();
  EXPECT_EQ(next.ScoreSum(), 1500);
  EXPECT_EQ(next.DefaultScoreSum(), 1150);
  EXPECT_EQ(next.PlayCount(), 2);
  // A new recorder starts from the save.
  StatisticsManager later;
  // No Load is called for this manager either; once its recorder is built it holds the two saved
  // games.
  zolt::StatisticsRecorder recorder(later);
  EXPECT_EQ(later.PlayCount(), 2);
}

// The two averages differ on purpose in this check: with no games the score average is NaN, for
// which both > 0 and <= 0 are false, while the default average is a plain 0. A caller that
// compares the first must expect neither branch to hold.
TEST_F(StatisticsTest, WithoutGamesTheAverageComparesFalseAndTheDefaultAverageIsZero) {
  StatisticsManager stats;
  EXPECT_TRUE(std::isnan(stats.ScoreAverage()));
  EXPECT_FALSE(stats.ScoreAverage() > 0.0f);
  EXPECT_FALSE(stats.ScoreAverage() <= 0.0f);
  EXPECT_EQ(stats.DefaultScoreAverage(), 0.0f);
}

// The file holds 32-bit sums: a game that would overflow one is left out whole, so
// the average stays that of the games recorded.
TEST_F(StatisticsTest, AGameThatWouldOverflowTheSumsIsNotRecorded) {
  engine::LogCapture log;
  StatisticsManager stats;
  // Room for 10 more points. A score of 11 would pass the limit by one and is refused; 10 lands
  // exactly on the maximum and is taken.
  stats.SetScoreSum(std::numeric_limits<int32_t>::max() - 10);
  stats.SetDefaultScoreSum(1000);
  stats.SetPlayCount(100000);
  stats.RecordGameEnd(Game(GameMode::Normal, 11, 5));
  EXPECT_EQ(stats.ScoreSum(), std::numeric_limits<int32_t>::max() - 10);
  // The default score of 5 would have fitted, yet it is left out too, and so is the play: the
  // three fields change together or not at all.
  EXPECT_EQ(stats.DefaultScoreSum(), 1000);
  EXPECT_EQ(stats.PlayCount(), 100000);
  EXPECT_GT(stats.ScoreAverage(), 0.0f);
  // Counted before the second game, so the warning belongs to the refused one.
  EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
  stats.RecordGameEnd(Game(GameMode::Normal, 10, 5));
  EXPECT_EQ(stats.ScoreSum(), std::numeric_limits<int32_t>::max());
  EXPECT_EQ(stats.PlayCount(), 100001);
}

// Load converts between number types: a 64-bit, a 16-bit and a text entry all end up in the
// fields.
TEST_F(StatisticsTest, SavedEntriesOfOtherNumberTypesLoadAndAnUnreadableOneStartsAgain) {
  StatisticsManager stats;
  Korvi::Save::SaveDict other;
  other.Append("score_sum", int64_t{4000});
  other.Append("play_count", int16_t{4});
  other.Append("default_score_sum", std::string("3000"));
  stats.Load(&other);
  EXPECT_EQ(stats.ScoreSum(), 4000);
  EXPECT_EQ(stats.PlayCount(), 4);
  EXPECT_EQ(stats.DefaultScoreSum(), 3000);

  engine::LogCapture log;
  Korvi::Save::SaveDict bad;
  bad.Append("score_sum", int32_t{10});
  // One entry that cannot be read as a number resets all the fields, including score_sum, whose 10
  // was readable, and the values of the load above.
  bad.Append("play_count", std::string("many"));
  stats.Load(&bad);
  EXPECT_EQ(stats.ScoreSum(), 0);
  EXPECT_EQ(stats.PlayCount(), 0);
  EXPECT_EQ(stats.DefaultScoreSum(), 0);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "statistics_manager: field \"play_count\""));
}

}  // namespace

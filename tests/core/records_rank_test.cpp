/*
 * Covers what a player builds up over many games: rank and removed blocks, name, play counters,
 * total score and mastery level. RankManager turns removed blocks into ranks, announces them as
 * RankUpEvents and pays skin coins through the fake currency manager, where the tests read the
 * gains back. The restart tests stop and start the engine on the same data folder, then initialize
 * the classes again to see what was stored.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/PlayCounter.h"
#include "core/records/PlayerInfo.h"
#include "core/records/PlayerMasteryManager.h"
#include "core/records/RankManager.h"
#include "core/records/ScoreAccumulator.h"
#include "engine/settings/SettingsStore.h"
#include "platform/analytics/Analytics.h"
#include "tests/core/records_support.h"

using zolt::RankManager;

namespace {

// Collects the ranks announced while it is in scope. The broadcaster is given this object's
// address, so an instance must stay where it was built until its destructor unsubscribes the same
// method.
struct RankUps {
  RankUps() { zolt::EventBroadcaster::Subscribe(this, &RankUps::On); }
  ~RankUps() { zolt::EventBroadcaster::Unsubscribe(this, &RankUps::On); }
  void On(const zolt::RankUpEvent& e) { ranks.push_back(e.rank); }
  std::vector<int> ranks;
};

class RankTest : public ::testing::Test {
 protected:
  // Recorded analytics are static, so events and user properties of an earlier test would still be
  // there without this.
  RankTest() { platform::Analytics::ClearRecorded(); }
  recordstest::Run run_;
  recordstest::TestCurrency skinCoin_{"s_coin"};
  recordstest::FakeCurrencyManager currencies_;
};

TEST_F(RankTest, Requirements) {
  // The rows fit 500 + 50 per rank up to rank 10, then 100 more at each fifth rank, ending at 2000
  // from rank 60. Rank 14 still needs 1000, rank 15 needs 1100.
  const std::pair<int, uint32_t> table[] = {{1, 550}, {9, 950}, {10, 1000}, {14, 1000}, {15, 1100},
                                            {55, 1900}, {59, 1900}, {60, 2000}, {200, 2000}};
  for (auto [rank, blocks] : table) EXPECT_EQ(RankManager::GetBlocksRequiredInRank(rank), blocks) << rank;
}

TEST_F(RankTest, SumsRankUpAndPayOneSkinCoinPerRank) {
  RankManager m(&currencies_, &skinCoin_);
  m.Initialize();
  EXPECT_EQ(platform::Analytics::UserProperty("user_level"), "1");
  RankUps ups;
  // Rank 1 takes 550 of the 1200 and rank 2 takes 600, which leaves 50 blocks at rank 3. Each rank
  // has its own event, but the two coins arrive as one gain.
  const auto r = m.SumBlocksRemoved(1200);
  EXPECT_EQ(m.Rank(), 3);
  EXPECT_EQ(m.BlocksRemoved(), 50u);
  EXPECT_EQ(ups.ranks, (std::vector<int>{2, 3}));
  ASSERT_EQ(currencies_.gains.size(), 1u);
  EXPECT_EQ(currencies_.gains[0].currency, "s_coin");
  EXPECT_EQ(currencies_.gains[0].amount, 2);
  EXPECT_EQ(currencies_.gains[0].actionId, 20009);
  EXPECT_EQ(r.blocksGet, 1200u);
  EXPECT_EQ(r.prevRank, 1);
  EXPECT_EQ(r.currRank, 3);
  EXPECT_EQ(r.prevBlock, 0u);
  EXPECT_EQ(r.currBlock, 50u);
  EXPECT_EQ(r.coinGet, 2);
  EXPECT_TRUE(RankManager::RankStateModified(r));

  const auto none = m.SumBlocksRemoved(0);
  EXPECT_FALSE(RankManager::RankStateModified(none));
  // Even a sum of 0 reaches the currency manager, as a gain of 0; the entry before it had 2.
  EXPECT_EQ(currencies_.gains.back().amount, 0);
}

TEST_F(RankTest, RankAndBlocksSurviveARestart) {
  {
    RankManager m(&currencies_, &skinCoin_);
    m.Initialize();
    Korvi::Save::SaveDict nine{{"rank", int16_t{9}}, {"removed", uint32_t{900}}};
    m.Load(&nine);
    // Rank 9 needs 950, so 900 + 100 gives rank 10 with 50 left over.
    m.SumBlocksRemoved(100);
    EXPECT_EQ(m.Rank(), 10);
    EXPECT_EQ(m.BlocksRemoved(), 50u);
  }
  run_.Restart();
  RankManager m(&currencies_, &skinCoin_);
  m.Initialize();
  EXPECT_EQ(m.Rank(), 10);
  EXPECT_EQ(m.BlocksRemoved(), 50u);
  EXPECT_EQ(m.BlocksRequired(), 1000u);
  EXPECT_EQ(platform::Analytics::UserProperty("user_level"), "10");
}

TEST_F(RankTest, PlayerNameAndCountersSurviveARestart) {
  // PlayerInfo is a singleton that outlives the engine run. Resetting it makes the next Instance()
  // start from the stored data instead of what is in memory.
  zolt::PlayerInfo::ResetInstance();
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "GUESTZOLT");
  EXPECT_FALSE(zolt::PlayerInfo::Instance().Initialized());
  zolt::PlayerInfo::Instance().Initialize("");
  const std::string generated = zolt::PlayerInfo::Instance().Name();
  // The prefix has 7 characters, so 5 generated ones follow it.
  EXPECT_TRUE(generated.size() == 12 && generated.rfind("Player_", 0) == 0) << generated;
  std::string heard;
  auto sub = zolt::PlayerInfo::Instance().OnNameChanged.Subscribe([&](const std::string& n) { heard = n; });
  zolt::PlayerInfo::Instance().ChangeName("Kim");
  EXPECT_EQ(heard, "Kim");

  zolt::PlayCounter::Initialize();
  zolt::ScoreAccumulator::Initialize();
  zolt::PlayCounter::IncreasePlayCount();
  zolt::PlayCounter::IncreasePlayCount();
  zolt::PlayCounter::IncreaseGameOverCount();
  zolt::ScoreAccumulator::AccumulateScore(700);
  zolt::ScoreAccumulator::AccumulateScore(55);

  run_.Restart();
  zolt::PlayerInfo::ResetInstance();
  zolt::PlayCounter::Initialize();
  zolt::ScoreAccumulator::Initialize();
  EXPECT_EQ(zolt::PlayerInfo::Instance().Name(), "Kim");
  EXPECT_TRUE(zolt::PlayerInfo::Instance().Initialized());
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), 2);
  EXPECT_EQ(zolt::PlayCounter::GameOverCount(), 1);
  EXPECT_EQ(zolt::ScoreAccumulator::AccumulatedScore().Value(), 755);
  // Brings the game-over count from 1 up to 2, the value of the play count.
  zolt::PlayCounter::MigratePlayCount();
  EXPECT_EQ(zolt::PlayCounter::GameOverCount(), 2);
  zolt::PlayerInfo::ResetInstance();
}

TEST_F(RankTest, MasteryLevelIsReadFromTheSettings) {
  engine::Settings::SetInt("player_mastery_level", 2);
  zolt::PlayerMasteryManager m;
  m.Initialize();
  EXPECT_EQ(m.MasteryLevel(), 2);
  m.RecordScore(1500);
  EXPECT_EQ(m.MasteryLevel(), 3);
  m.RecordScore(2000);  // already above 2: nothing changes
  // The last score is still 1500, which shows that the second RecordScore stored nothing.
  EXPECT_EQ(engine::Settings::GetInt("player_mastery_last_score"), 1500);
}

}  // namespace

/*
 * Plays coin blocks through real turns and checks that the coin list, the countdowns and the coins
 * paid stay in step. Most tests lay out a board, restore coin blocks with chosen countdowns or
 * convert plain ones, then place a dot; that placement runs the line remover, the countdown and
 * the pay in this order. The manager holds the coin blocks and their counts while the timer holds
 * the countdowns, so a test that reuses one game for several cases resets both. A clear and a
 * countdown that runs out are told apart by the events they send.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/events/GameEvents.h"
#include "core/gameflow/GameResultSources.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/StepProcessorGroup.h"
#include "core/records/RemoteConfigFetcher.h"
#include "engine/core/Log.h"
#include "features/coinblocks/CoinBlockRemovedProcessor.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "tests/features/coinblocks_support.h"

namespace {

using coinstest::CoinGame;
using zolt::BlockObject;
using zolt::CoinBlockDestroyed;
using zolt::CoinBlockRemoved;
using zolt::EventBroadcaster;

// The strings are rows from y = 0 down and the characters are x. Just (9, 9) is missing from row
// 9, so a dot there clears the row, while a dot at (0, 0) passes a turn without clearing anything.
const std::vector<std::string> kRowNineAlmostFull = {
    "..........", "..........", "..........", "..........", "..........",
    "..........", "..........", "..........", "..........", "#########."};

// Records the coin-block events of a test.
struct CoinEvents {
  // Registers its own address, so it must not be copied or moved. It records from the point where
  // it is declared, which is why tests create it after setting up the board.
  CoinEvents() {
    EventBroadcaster::Subscribe<CoinBlockRemoved>(this, &CoinEvents::OnRemoved);
    EventBroadcaster::Subscribe<CoinBlockDestroyed>(this, &CoinEvents::OnDestroyed);
  }
  // Runs even when a fatal assertion leaves the test early, so the broadcaster is not left with a
  // pointer to a dead object.
  ~CoinEvents() {
    EventBroadcaster::Unsubscribe<CoinBlockRemoved>(this, &CoinEvents::OnRemoved);
    EventBroadcaster::Unsubscribe<CoinBlockDestroyed>(this, &CoinEvents::OnDestroyed);
  }
  void OnRemoved(const CoinBlockRemoved& e) { removed.push_back(e.timeLeft); }
  void OnDestroyed(const CoinBlockDestroyed& e) { destroyed.push_back(e.blockObject); }
  // Coin blocks cleared with their line, each as the countdown it had left.
  std::vector<int> removed;
  // Coin blocks whose countdown ran out. The pointers serve for comparison, since the block stays
  // on the board as a plain one.
  std::vector<BlockObject*> destroyed;
};

TEST_F(CoinGame, StepProcessorsRunTheLineRemoverFirstThenTheCountdownAndThePay) {
  OpenCoins();
  auto& list = p.environment->gameObject().GetComponentInChildren<zolt::StepProcessorGroup>(true)->BoardProcessors;
  ASSERT_EQ(list.size(), 3u);
  // With the countdown first, a coin block at 1 would run out and turn plain in the very placement
  // that clears it, and pay nothing.
  EXPECT_NE(dynamic_cast<zolt::BlockRemover*>(list[0]), nullptr);
  EXPECT_EQ(list[1], &Timer());
  EXPECT_NE(dynamic_cast<zolt::CoinBlockRemovedProcessor*>(list[2]), nullptr);
}

// A coin block cleared by a placement pays by the countdown it showed before that
// placement's count: the line remover runs first.
TEST_F(CoinGame, ClearedCoinBlockPaysByItsCountdown) {
  struct Case {
    int countdown;  // 0: converted by a level-up just before the placement
    int timeLeft;
    int coins;
    int actionId;
    int just;
  };
  // A coin block made by the conversion starts at 8 and pays 10, as does one at 2. One cleared at
  // its last count, 1, pays 20 under another action id and also raises the just-removed count.
  const Case cases[] = {{0, 8, 10, 10007, 0}, {2, 2, 10, 10007, 0}, {1, 1, 20, 10008, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.countdown);
    // Each case opens a game of its own and closes it at the end, so the removed counts start from
    // 0.
    OpenCoins();
    SetBoard(kRowNineAlmostFull);
    if (c.countdown == 0)
      Manager().MakeBlocksToCoinBlock(1);
    else
      SetCoins({{{3, 9}, c.countdown}});
    ASSERT_EQ(Manager().CoinBlocks().size(), 1u);
    std::vector<Korvi::Currency::CurrencyUpdatedPayload> gains;
    auto sub = Currencies().Manager().OnGainCurrency.Subscribe(
        [&](const Korvi::Currency::CurrencyUpdatedPayload& g) { gains.push_back(g); });
    CoinEvents events;
    const int before = Coins();
    PlaceDot({9, 9});
    EXPECT_EQ(events.removed, std::vector<int>{c.timeLeft});
    EXPECT_EQ(Coins() - before, c.coins);
    ASSERT_EQ(gains.size(), 1u);
    EXPECT_EQ(gains[0].actionId, c.actionId);
    EXPECT_EQ(gains[0].actionSubId, 0);
    EXPECT_EQ(Manager().CoinBlockRemovedCount, 1);
    EXPECT_EQ(Manager().CoinBlockJustRemovedCount, c.just);
    EXPECT_TRUE(Manager().CoinBlocks().empty());
    EXPECT_TRUE(Timer().GetTimers().empty());
    Close();
  }
}

TEST_F(CoinGame, ForceRemovalPaysNothingAndTakesTheCountdownAlong) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{0, 9}, 3}});
  CoinEvents events;
  const int before = Coins();
  // Empties the board without the line remover, so no removal event is sent, nothing is counted
  // and nothing is paid.
  p.board->ForceClearAllCells();  // as the revive's clear or a restart
  Frames(150);                    // the removal sequences end, blocks go back to the pool
  EXPECT_TRUE(events.removed.empty());
  EXPECT_EQ(Manager().CoinBlockRemovedCount, 0);
  EXPECT_TRUE(Manager().CoinBlocks().empty());
  EXPECT_TRUE(Timer().GetTimers().empty());

  // A pooled block lands on the same cell and becomes a coin: a countdown of its own.
  PlaceDot({0, 9});
  // The dot is the one block on the board, so the conversion has to pick it.
  Manager().MakeBlocksToCoinBlock(1);
  ASSERT_EQ(Manager().CoinBlocks().size(), 1u);
  // A fresh 8: the 3 that belonged to the earlier coin block on this cell must not come back.
  EXPECT_EQ(Timer().GetTimer(*BlockAt(0, 9)), 8);
  EXPECT_EQ(Coins(), before);
}

TEST_F(CoinGame, ReviveDropsEveryCountdown) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{0, 9}, 3}, {{1, 9}, 5}});
  EventBroadcaster::Broadcast(zolt::ReviveEvent{});
  EXPECT_TRUE(Timer().GetTimers().empty());
}

// Fewer plain blocks than asked: the conversion takes what there is and returns.
TEST_F(CoinGame, ConversionOnAThinBoardConvertsFewer) {
  struct Case {
    std::vector<std::string> board;
    std::vector<engine::Vec2Int> coinsBefore;
    int asked;
    size_t coinsAfter;
  };
  const std::vector<std::string> empty(10, "..........");
  std::vector<std::string> one = empty, pair = empty, three = empty;
  one[4] = "....#.....";
  pair[2] = "#.#.......";
  three[0] = "###.......";
  // Asking for 5 with one block on the board gives 1. In the last case all three blocks are coins
  // already, so asking for 4 must return with the three unchanged.
  const Case cases[] = {
      {empty, {}, 5, 0},  {one, {}, 5, 1},  {one, {}, 2, 1},          {pair, {}, 3, 2},
      {pair, {}, 5, 2},   {three, {}, 5, 3}, {three, {{0, 0}, {1, 0}, {2, 0}}, 4, 3},
  };
  OpenCoins();
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "asked " << c.asked << " coins " << c.coinsBefore.size());
    // The cases share one game, so coin blocks and countdowns of the previous board are dropped
    // before the new one is laid out.
    Manager().OnEnvironmentReset();
    Timer().OnEnvironmentReset();
    SetBoard(c.board);
    std::vector<std::pair<engine::Vec2Int, int>> coins;
    for (auto at : c.coinsBefore) coins.push_back({at, 0});
    SetCoins(coins);
    // Read after SetCoins, because restored coin blocks count as generated too. In the last case
    // the difference is 3 - 3 = 0.
    const int generated = Manager().CoinBlockGeneratedCount;
    Manager().MakeBlocksToCoinBlock(c.asked);
    EXPECT_EQ(Manager().CoinBlocks().size(), c.coinsAfter);
    EXPECT_EQ(Manager().CoinBlockGeneratedCount - generated, static_cast<int>(c.coinsAfter - c.coinsBefore.size()));
  }
}

// Coins per line among the converted blocks: the largest group in one row or column.
size_t MostInOneLine(const std::vector<BlockObject*>& coins) {
  size_t best = 0;
  for (int i = 0; i < 10; ++i) {
    size_t row = 0, col = 0;
    // Each comparison adds 0 or 1. Coins at (0, 0), (1, 0) and (1, 1) give 2 for row 0 and 2 for
    // column 1, so the result is 2.
    for (BlockObject* b : coins) row += b->CoordsOnBoard.y == i, col += b->CoordsOnBoard.x == i;
    best = std::max({best, row, col});
  }
  return best;
}

TEST_F(CoinGame, LevelUpConvertsByLevelInLines) {
  struct Case {
    int level;
    size_t converted;
    size_t inOneLine;
  };
  // The number converted grows with the level and stops at 5: level 9 converts as many as level 5.
  // The last value is a lower bound, since chance may put more coins in one line.
  const Case cases[] = {{1, 2, 2}, {2, 2, 2}, {3, 3, 2}, {4, 4, 2}, {5, 5, 3}, {9, 5, 3}};
  std::vector<std::string> half(10, "..........");
  // Five full rows give 50 plain blocks, far more than the 5 a level-up takes at most. No
  // placement follows, so the full rows are not cleared.
  for (int y = 0; y < 5; ++y) half[static_cast<size_t>(y)] = "##########";
  OpenCoins();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level);
    Manager().OnEnvironmentReset();
    Timer().OnEnvironmentReset();
    SetBoard(half);
    LevelUp(c.level);
    EXPECT_EQ(Manager().CoinBlocks().size(), c.converted);
    EXPECT_GE(MostInOneLine(Manager().CoinBlocks()), c.inOneLine);
    for (BlockObject* b : Manager().CoinBlocks()) EXPECT_EQ(Timer().GetTimer(*b), 8);
  }
}

TEST_F(CoinGame, RemoteSwitchStopsLevelUpConversionsButNotTheKey) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  // The configuration is shared by the whole process, so the defaults are put back at the end of
  // the test; otherwise the switch would stay off for later ones.
  platform::RemoteConfig::Instance().SetDefaults({{"use_coin_block", platform::ConfigValue("0")}});
  LevelUp(3);
  EXPECT_TRUE(Manager().CoinBlocks().empty());
  // The key converts one block by a way that does not ask the switch.
  backend_->PressKey(engine::Key::A);
  Step();
  Step();
  EXPECT_EQ(Manager().CoinBlocks().size(), 1u);
  zolt::RemoteConfigFetcher::SetDefaults();
}

TEST_F(CoinGame, PlacementsCountDownItemUsesDoNot) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  // A 0 stands for a fresh countdown of 8, so the placement below brings the pair from 8 and 2 to
  // 7 and 1.
  SetCoins({{{0, 9}, 0}, {{1, 9}, 2}});
  PlaceDot({0, 0});
  EXPECT_EQ(Timer().GetTimer(*BlockAt(0, 9)), 7);
  EXPECT_EQ(Timer().GetTimer(*BlockAt(1, 9)), 1);
  // An item use ends the wait like a placement but moves no countdown.
  EventBroadcaster::Broadcast(zolt::PlayerActInGame(zolt::PlayerActInGame::Type::UseItem));
  Frames(10);  // the turn runs its steps
  ASSERT_TRUE(RunUntilWaiting());
  EXPECT_EQ(Timer().GetTimer(*BlockAt(0, 9)), 7);

  // The next placement runs the (1, 9) coin out: the block stays, as a plain block.
  CoinEvents events;
  // Taken before the turn, to show afterwards that the same object is still on the cell.
  BlockObject* runOut = BlockAt(1, 9);
  PlaceDot({2, 0});
  EXPECT_EQ(events.destroyed, std::vector<BlockObject*>{runOut});
  EXPECT_EQ(BlockAt(1, 9), runOut);
  EXPECT_FALSE(Manager().IsCoinBlock(runOut));
  EXPECT_EQ(Timer().GetTimer(*BlockAt(0, 9)), 6);

  // Clearing the row now pays the live coin only.
  const int before = Coins();
  PlaceDot({9, 9});
  // The event carries 6, the countdown before this placement, because the line is cleared before
  // the count goes down. The block at (1, 9) is cleared too but sends no event, as it is plain by
  // now.
  EXPECT_EQ(events.removed, std::vector<int>{6});
  EXPECT_EQ(Coins() - before, 10);
}

TEST_F(CoinGame, CoinBlocksAndCountdownsSurviveASaveAndGoOn) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{2, 9}, 0}, {{5, 9}, 4}});
  // Set by hand, as no coin block is cleared here; differing values would reveal two counts
  // swapped in the save.
  Manager().CoinBlockRemovedCount = 3;
  Manager().CoinBlockJustRemovedCount = 1;
  PlaceDot({0, 0});  // saves the game
  Close();

  BootCoins();
  Open(false);
  ASSERT_TRUE(RunUntilWaiting());
  ASSERT_EQ(Manager().CoinBlocks().size(), 2u);
  EXPECT_TRUE(Manager().IsCoinBlock(BlockAt(2, 9)));
  EXPECT_TRUE(Manager().IsCoinBlock(BlockAt(5, 9)));
  // The placement counted before the game was saved: 8 went to 7 and 4 to 3.
  EXPECT_EQ(Timer().GetTimer(*BlockAt(2, 9)), 7);
  EXPECT_EQ(Timer().GetTimer(*BlockAt(5, 9)), 3);
  EXPECT_EQ(Manager().CoinBlockGeneratedCount, 2);
  EXPECT_EQ(Manager().CoinBlockRemovedCount, 3);
  EXPECT_EQ(Manager().CoinBlockJustRemovedCount, 1);

  PlaceDot({1, 0});
  EXPECT_EQ(Timer().GetTimer(*BlockAt(2, 9)), 6);
  EXPECT_EQ(Timer().GetTimer(*BlockAt(5, 9)), 2);
}

TEST_F(CoinGame, DamagedManagerRecordKeepsWhatWasReadAndGoesOn) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  Korvi::Save::SaveList coords(Korvi::Save::TypeRef::GameStruct("SerializableVec2Int"));
  coords.Add(zolt::SerializableVec2Int(1, 9).ToRecord());
  // A text where a position is expected. Reading stops here, so (4, 9) after it is not restored
  // although a block lies there.
  coords.Add(Korvi::Save::SaveValue("3,9"));
  coords.Add(zolt::SerializableVec2Int(4, 9).ToRecord());
  coords.Add(zolt::SerializableVec2Int(9, 9).ToRecord());  // an empty cell: skipped
  Korvi::Save::SaveDict d;
  d.Set("coords", std::move(coords));
  d.Set("generated", int32_t{7});
  engine::LogCapture log;
  Manager().Load(&d);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Warning, "CoinBlockManager :: save record \"coin_block_manager\" is damaged: a \"coords\" entry is not a position"));
  ASSERT_EQ(Manager().CoinBlocks().size(), 1u);
  EXPECT_EQ(Manager().CoinBlocks()[0], BlockAt(1, 9));
  // The 7 in the record is not taken over; the count is that of the one coin block restored.
  EXPECT_EQ(Manager().CoinBlockGeneratedCount, 1);
  PlaceDot({0, 0});
  // No countdown was loaded for this block, so it began at 8 and the placement took one off.
  EXPECT_EQ(Timer().GetTimer(*BlockAt(1, 9)), 7);
}

TEST_F(CoinGame, RestartEmptiesTheCoinsCountsCountdownsAndPayQueue) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  SetCoins({{{2, 9}, 4}});
  // Raised by hand so that the 0 expected after the reset cannot be a value that never changed.
  Manager().CoinBlockRemovedCount = 2;
  p.environment->Reset();
  EXPECT_TRUE(Manager().CoinBlocks().empty());
  EXPECT_EQ(Manager().CoinBlockGeneratedCount, 0);
  EXPECT_EQ(Manager().CoinBlockRemovedCount, 0);
  EXPECT_TRUE(Timer().GetTimers().empty());
}

}  // namespace

namespace {

TEST_F(CoinGame, GameResultReadsTheCoinBlockCounts) {
  OpenCoins();
  SetBoard(kRowNineAlmostFull);
  // Countdowns of 1, 8 and 8, all in the row the dot clears: three generated, three removed, and
  // one of them at its last count.
  SetCoins({{{3, 9}, 1}, {{4, 9}, 0}, {{5, 9}, 0}});
  PlaceDot({9, 9});
  // Read through the interface instead of the manager, so this also checks that the environment
  // offers the counts under that type.
  const auto& counts = p.environment->Get<zolt::ICoinBlockCountSource>();
  EXPECT_EQ(counts.CoinBlockGenerated(), 3);
  EXPECT_EQ(counts.CoinBlockRemoved(), 3);
  EXPECT_EQ(counts.CoinBlockJustRemoved(), 1);
}

}  // namespace

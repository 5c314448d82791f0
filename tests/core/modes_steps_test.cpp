// Line removal, the target-score check and the per-game counters.
#include <gtest/gtest.h>

#include <map>

#include "core/board/BlockObject.h"
#include "core/events/BlockEvents.h"
#include "core/gameflow/GameTemplate.h"
#include "core/environment/GameEnvironment.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/StepCounter.h"
#include "core/tray/ShapeObject.h"
#include "engine/settings/SettingsStore.h"
#include "engine/core/Time.h"
#include "core/modes/PlayTimer.h"
#include "core/modes/TargetScoreComparer.h"
#include "core/scoring/ScoreController.h"
#include "core/tray/ShapeObjectPanel.h"
#include "tests/core/gameflow_support.h"

namespace gameflowtest {
namespace {

TEST(BlockRemoverDelay, StaggerIsDistanceFromThePivotOverFifteenCellsPerSecond) {
  struct Case {
    engine::Vec2Int source, cell;
    int ms;
  };
  for (Case c : {Case{{0, 0}, {3, 4}, 333}, Case{{0, 0}, {0, 1}, 67}, Case{{0, 0}, {0, 0}, 0},
                 Case{{0, 0}, {9, 9}, 849}, Case{{5, 5}, {2, 1}, 333}}) {
    EXPECT_EQ(zolt::BlockRemover::StaggerDelayMs(c.source, c.cell), c.ms) << c.cell.x << "," << c.cell.y;
  }
}

// Records each removal sequence's start, with the frame time it began.
struct SequenceLog {
  std::map<zolt::BlockObject*, int> starts;
  std::map<zolt::BlockObject*, float> at;
  void On(const zolt::BlockRemovingSequenceStart& e) {
    ++starts[e.blockObject];
    at[e.blockObject] = engine::Time::time();
  }
};

TEST_F(GameFixture, ARowAndAColumnClearEachBlockOnceStaggeredFromThePivot) {
  BootAndOpen();
  ASSERT_TRUE(RunUntilWaiting());
  // Row 0 and column 0 are full but for (0,0).
  std::vector<std::string> rows(10, "#.........");
  rows[0] = ".#########";
  SetBoard(rows);
  zolt::BlockObject* far = dynamic_cast<zolt::BlockObject*>(p.board->GetBlockCellObject(9, 0)->Block());
  zolt::BlockObject* near = dynamic_cast<zolt::BlockObject*>(p.board->GetBlockCellObject(0, 1)->Block());
  far->SetCounter(3);  // a counter block loses one count and stays
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(1, 1, 1);
  Frames(30);
  ASSERT_TRUE(RunUntilWaiting());
  SequenceLog log;
  zolt::EventBroadcaster::Subscribe<zolt::BlockRemovingSequenceStart>(&log, &SequenceLog::On);
  zolt::ShapeObject* single = p.tray->ShapeObjectsLoaded()[0];
  const int color = single->BlockColorIndex;
  driver::DragAndDrop(*backend_, p, {single, {0, 0}}, [&] { Step(); });
  const float dropped = engine::Time::time();
  Frames(90);
  zolt::EventBroadcaster::Unsubscribe<zolt::BlockRemovingSequenceStart>(&log, &SequenceLog::On);

  // 9 + 9 blocks and the placed one, the crossing cell once; the counter stays.
  EXPECT_EQ(log.starts.size(), 18u);
  for (auto& [block, n] : log.starts) EXPECT_EQ(n, 1);
  EXPECT_EQ(log.starts.count(far), 0u);
  EXPECT_TRUE(p.board->GetBlockCellObject(9, 0)->IsFilled());
  EXPECT_EQ(far->Counter().Value(), 2);
  EXPECT_EQ(far->BlockColorIndex().Value(), color);
  // (0,1) is one cell from the pivot: about 67 ms; (0,9) nine: 600 ms.
  zolt::BlockObject* nine = nullptr;
  for (auto& [b, t] : log.at)
    if (b->CoordsOnBoard == engine::Vec2Int{0, 9}) nine = b;
  ASSERT_NE(nine, nullptr);
  EXPECT_NEAR(log.at[near] - dropped, 0.067f, 0.034f);
  EXPECT_NEAR(log.at[nine] - log.at[near], 0.533f, 0.034f);
  // After the animations every removed block is back in the pool.
  Frames(120);
  EXPECT_EQ(p.remover->IdleHandlerCount(), p.remover->HandlerCount());
}

TEST_F(GameFixture, TheTargetCheckEndsTheGameOnceTheTargetIsReached) {
  BootAndOpen();
  auto& comparer = p.environment->gameObject().AddChild("Target").AddComponent<zolt::TargetScoreComparer>();
  comparer.Initialize();
  EXPECT_TRUE(comparer.ShouldProcess());
  auto& t = p.environment->Get<zolt::GameTemplate>();
  const int saved = t.targetScore;
  struct Case {
    int target, score;
    bool goesOn;
  };
  for (Case c : {Case{0, 9999, true}, Case{-5, 10, true}, Case{500, 499, true}, Case{500, 500, false},
                 Case{500, 501, false}}) {
    t.targetScore = c.target;
    p.score->SetCurrentScore(c.score);
    auto r = comparer.Process();
    ASSERT_TRUE(r.IsDone());
    EXPECT_EQ(r.Result(), c.goesOn) << c.target << " " << c.score;
  }
  t.targetScore = saved;
}

TEST_F(GameFixture, PlayTimerSavesItsSecondsAndAGameOverClearsTheCounters) {
  BootAndOpen();
  zolt::PlayTimer::Timer = 12.5f;
  const auto data = p.playTimer->GetSaveData();
  EXPECT_EQ(p.playTimer->Key(), "play_timer");
  ASSERT_EQ(data.size(), 1u);
  EXPECT_EQ(data.GetSingle("t"), 12.5f);
  zolt::PlayTimer::Timer = 0;
  p.playTimer->Load(&data);
  EXPECT_EQ(zolt::PlayTimer::Timer, 12.5f);

  Play(3);
  EXPECT_EQ(p.stepCounter->StepCount(), 3);
  EXPECT_EQ(engine::Settings::GetInt("step_count_normal0"), 3);
  zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build({}));
  EXPECT_EQ(p.stepCounter->StepCount(), 0);
  EXPECT_EQ(zolt::PlayTimer::Timer, 0);
}

}  // namespace
}  // namespace gameflowtest

// The line-clear particle pool, the level-up merge step and the effects in a game.
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "core/board/BlockCell.h"
#include "core/board/BlockObject.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/BlockEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/anim/ParticleSystem.h"
#include "features/effects/InGameVFXLayer.h"
#include "features/effects/MergeOnLevelUp.h"
#include "features/effects/EffectTemplates.h"
#include "features/effects/EffectsSceneExtension.h"
#include "features/effects/ScoreEffectManager.h"
#include "tests/core/gameflow_support.h"

using namespace zolt;

namespace {

// Fills the pool by running frames alone, then takes 61 particles with no frame in between, so the
// last one has to be made on demand.
TEST(InGameVFXLayerTest, PrewarmsOnePerFrameAndGrowsWhenAClearOutrunsThePool) {
  engine::HeadlessBackend backend{{"", 1, false}};
  auto& layer = backend.engine().CreateObject("VFX").AddComponent<InGameVFXLayer>(EffectTemplates::BlockRemovalParticle());
  backend.RunFrames(10);
  // Only a lower bound is checked here. The size itself is kept, so the next check measures the
  // growth of a single frame whatever the first frame did.
  const size_t early = layer.PoolSize();
  EXPECT_GE(early, 9u);
  backend.Step();
  EXPECT_EQ(layer.PoolSize(), early + 1);  // one a frame
  backend.RunFrames(70);
  EXPECT_EQ(layer.PoolSize(), 60u);

  std::set<engine::GameObject*> used;
  // One removal more than the 60 pooled particles. No frame runs inside the loop, so no burst can
  // go back and be used twice.
  for (int i = 0; i < 61; ++i) {
    BlockRemovingSequenceStart e;
    e.position = {static_cast<float>(i % 10), 0, 0};
    e.effectColor = engine::Color(1, 0, 0);
    EventBroadcaster::Broadcast(e);
  }
  EXPECT_EQ(layer.MadeCount(), 61);
  EXPECT_EQ(layer.PoolSize(), 0u);
  // The pool is empty here, so the systems found under the layer are the ones in use, and each
  // must carry the colour of its event.
  for (auto* ps : layer.gameObject().GetComponentsInChildren<engine::ParticleSystem>()) {
    used.insert(&ps->gameObject());
    EXPECT_EQ(ps->startColor, engine::Color(1, 0, 0));
    EXPECT_TRUE(ps->isPlaying());
  }
  EXPECT_EQ(used.size(), 61u);  // every removal its own burst
  // The bursts are still out after 1000 and all back after 2100 in total, so the return falls
  // between these two steps.
  backend.Step(1000);
  EXPECT_EQ(layer.PoolSize(), 0u);
  backend.Step(1100);
  EXPECT_EQ(layer.PoolSize(), 61u);  // the extra one stays
}

// Records the picks instead of moving (moving between cells does nothing yet).
struct RecordingMerge : MergeOnLevelUp {
  // Holds the coordinates of the moved block and of the target cell, in the order of the picks.
  std::vector<std::pair<engine::Vec2Int, engine::Vec2Int>> moves;
  // Leaves the board as it was, so the test can still find the target cell filled after the merge
  // has run.
  void MoveBlock(BlockObject& block, BlockCell& cell) override { moves.push_back({block.CoordsOnBoard, cell.Coords}); }
};

class EffectsInGameTest : public gameflowtest::GameFixture {};

TEST_F(EffectsInGameTest, PicksLevelMinusOnePairsOfNeighboursAndNeverABlockTwice) {
  BootAndOpen(true);
  ASSERT_TRUE(RunUntilWaiting());
  auto& merge = p.environment->gameObject().AddChild("Merge").AddComponent<RecordingMerge>();
  merge.Initialize();
  InGameLevelController& level = p.environment->Get<InGameLevelController>();
  struct Case {
    const char* what;
    std::vector<std::string> rows;
    int level;
    // This is level - 1 as long as neighbours are left: level 5 on two full rows gives 4, but on a
    // lone pair it gives 1, since the remaining block has nobody to pair with.
    size_t picks;
  } cases[] = {
      {"level 2: one pick", {"##", "##"}, 2, 1},
      {"level 5: four picks", {"##########", "##########"}, 5, 4},
      {"no two blocks side by side", {"#.#.#", ".#.#."}, 6, 0},
      {"a lone pair: one pick ends the table", {"##"}, 5, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SetBoard(c.rows);
    // One recorder serves all cases, so the picks of the case before must go first.
    merge.moves.clear();
    level.LevelUp.Invoke(c.level, 0);
    EXPECT_TRUE(merge.ShouldProcess());
    auto task = merge.Process();
    // The recorded moves take no time, so the task finishes without a frame and its result can be
    // read at once.
    ASSERT_TRUE(task.IsDone());
    EXPECT_TRUE(task.Result());
    EXPECT_FALSE(merge.ShouldProcess());
    EXPECT_EQ(merge.moves.size(), c.picks);
    std::set<std::pair<int, int>> picked;
    for (auto [from, to] : merge.moves) {
      // The distances along x and y add up to 1 for cells sharing an edge; a diagonal pair would
      // give 2.
      EXPECT_EQ(std::abs(from.x - to.x) + std::abs(from.y - to.y), 1);
      EXPECT_TRUE(p.board->GetBlockCellObject(to)->IsFilled());
      EXPECT_TRUE(picked.insert({from.x, from.y}).second);
    }
  }
}

TEST_F(EffectsInGameTest, TheGameSceneCarriesTheEffects) {
  Boot();
  // Added after the boot has set up the services and before the scene opens, so that the scene is
  // built with it.
  NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<EffectsSceneExtension>());
  Open(true);
  engine::Scene* scene = engine().GetScene(NormalGameScene::kSceneName);
  ASSERT_NE(scene, nullptr);
  EXPECT_NE(scene->FindComponent<InGameVFXLayer>(), nullptr);
  EXPECT_NE(scene->FindComponent<MergeOnLevelUp>(), nullptr);
  auto* manager = scene->FindComponent<ScoreEffectManager>();
  ASSERT_NE(manager, nullptr);
  auto* vfx = scene->FindComponent<InGameVFXLayer>();
  ASSERT_TRUE(RunUntilWaiting());
  Frames(70);  // the particle pool warmed up
  ASSERT_EQ(vfx->PoolSize(), 60u);

  // A single block completes the bottom row: ten bursts, and a popup from the pool.
  SetBoard({"..........", "..........", "..........", "..........", "..........", "..........", "..........",
            "..........", "..........", "#########."});
  p.tray->CleanAllContainers();
  p.tray->LoadShapes(1, 1, 1);
  Play(1);
  Frames(45);  // the removals start one after another from the placed block
  EXPECT_EQ(vfx->PoolSize(), 50u);
  EXPECT_EQ(vfx->MadeCount(), 60);
  Frames(180);
  EXPECT_EQ(vfx->PoolSize(), 60u);
  EXPECT_GE(manager->PooledScoreEffects(), 1u);
}

}  // namespace

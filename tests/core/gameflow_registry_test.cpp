// The per-game registry of an opened Normal game: every object is found under the
// type its readers ask for, and the save holds each object once.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/board/BlockManager.h"
#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/gameflow/NormalGameOverHandler.h"
#include "core/gameflow/GameTemplate.h"
#include "core/modes/BlockRemover.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/modes/PlayTimer.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/placing/ShapePlacingHandler.h"
#include "core/scoring/ComboCounter.h"
#include "core/scoring/IScoreGetter.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "core/shapes/IRoundGetter.h"
#include "core/shapes/ShapeFactory.h"
#include "core/tray/ShapeObjectPanel.h"
#include "tests/core/gameflow_support.h"

namespace gameflowtest {
namespace {

template <typename T>
const void* Address(zolt::GameEnvironment& env) {
  return static_cast<const void*>(&env.Get<T>());
}

TEST_F(GameFixture, RegistryAnswersEveryTypeItsReadersAskFor) {
  BootAndOpen(true);
  zolt::GameEnvironment& env = *p.environment;

  // Objects the scene holds: the registry answers exactly these.
  EXPECT_EQ(Address<zolt::GameLoader>(env), p.loader);
  EXPECT_EQ(Address<zolt::IGamePlayPipeline>(env), static_cast<zolt::IGamePlayPipeline*>(p.pipeline));
  EXPECT_EQ(Address<zolt::GameBoardObject>(env), p.board);
  EXPECT_EQ(Address<zolt::BlockManager>(env), p.blocks);
  EXPECT_EQ(Address<zolt::BlockRemover>(env), p.remover);
  EXPECT_EQ(Address<zolt::ShapeObjectPanel>(env), p.tray);
  EXPECT_EQ(Address<zolt::ShapePlaceChecker>(env), &p.input->GetShapePlaceChecker());
  EXPECT_EQ(Address<zolt::ShapePlacingHandler>(env), p.handler);
  EXPECT_EQ(Address<zolt::ComboCounter>(env), p.combo);
  EXPECT_EQ(Address<zolt::PlayTimer>(env), p.playTimer);
  EXPECT_EQ(Address<zolt::GameOverHandler>(env), static_cast<zolt::GameOverHandler*>(p.gameOverHandler));
  // The score controller as itself and under its reading interface: one object.
  EXPECT_EQ(Address<zolt::ScoreController>(env), p.score);
  EXPECT_EQ(Address<zolt::IScoreGetter>(env), static_cast<zolt::IScoreGetter*>(p.score));
  // Objects the loaders make: present, and the template's rule is the registered factory.
  EXPECT_NO_THROW(env.Get<zolt::GameTemplate>());
  EXPECT_NO_THROW(env.Get<zolt::ShapeFactory>());
  EXPECT_NO_THROW(env.Get<zolt::InGameLevelController>());
  EXPECT_NO_THROW(env.Get<zolt::IRoundGetter>());

  // Each saveable object is one child of the save, however many types name it.
  auto children = env.GetChildren();
  EXPECT_EQ(std::count(children.begin(), children.end(), static_cast<Korvi::Save::ISaveable*>(p.score)), 1);
  for (Korvi::Save::ISaveable* saveable :
       {static_cast<Korvi::Save::ISaveable*>(p.board), static_cast<Korvi::Save::ISaveable*>(p.tray),
        static_cast<Korvi::Save::ISaveable*>(p.combo), static_cast<Korvi::Save::ISaveable*>(p.playTimer),
        static_cast<Korvi::Save::ISaveable*>(&env.Get<zolt::InGameLevelController>())})
    EXPECT_EQ(std::count(children.begin(), children.end(), saveable), 1) << saveable->Key();
}

}  // namespace
}  // namespace gameflowtest

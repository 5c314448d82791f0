#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "bench/driver/TutorialPlayer.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/TutorialEvents.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "shell/tutorial/TutorialBoot.h"
#include "shell/tutorial/TutorialEventLogger.h"
#include "tests/core/gameflow_support.h"

namespace {

using zolt::TutorialEventLogger;

TEST(TutorialEventLogger, StepsFromSixOnCountTheirPlacements) {
  struct Case {
    int id, index, wantId;
    const char* name;
  };
  const Case cases[] = {{1, 0, 1, "start_stage1"}, {2, 0, 2, "shape_block1"}, {5, 2, 5, "start_stage3"},
                        {6, 0, 6, "shape_block3"}, {6, 2, 8, "shape_block5"}, {9, 0, 9, "complete_tutorial"}};
  for (const Case& c : cases) {
    const int id = TutorialEventLogger::GetTutorialId(c.id, c.index);
    EXPECT_EQ(id, c.wantId);
    EXPECT_EQ(TutorialEventLogger::GetTutorialName(id), c.name);
  }
}

// The shipped tutorial in a new player's first game: the character's lines tapped
// through, each forced drag made.
class ShippedTutorial : public gameflowtest::GameFixture {};

TEST_F(ShippedTutorial, AFirstGameReportsTheNineStepsInOrderAndEndsInAnOrdinaryGame) {
  Boot();
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(zolt::TutorialBoot::MakeExtension(engine()));
  Open(true);
  // The steps in order, nothing saved during the run, the flag stored at the end.
  EXPECT_EQ(driver::PlayTutorial(*backend_, p, [&] { Step(); }), 0);
  ASSERT_TRUE(RunUntilWaiting());
  Play(2);
}

}  // namespace

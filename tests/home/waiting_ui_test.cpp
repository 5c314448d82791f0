// The waiting indicator's jumping dots and pulsing label.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/ui/Text.h"
#include "home/screen/widgets/JumpingDot.h"
#include "home/screen/widgets/WaitingUI.h"
#include "home/screen/widgets/WelcomeScreen.h"

namespace {

class Waiting : public ::testing::Test {
 protected:
  engine::GameObject& Indicator(int dotCount) {
    auto& go = backend.engine().CreateObject("Waiting");
    std::vector<zolt::JumpingDot*> list;
    for (int i = 0; i < dotCount; ++i) list.push_back(&go.AddChild("Dot").AddComponent<zolt::JumpingDot>());
    dots = list;
    label = &go.AddChild("Label").AddComponent<engine::Text>();
    go.AddComponent<zolt::WaitingUI>(list, label);
    return go;
  }
  float Y(int i) const { return dots[i]->transform().localPosition().y; }
  engine::HeadlessBackend backend{{"", 1, false}};
  std::vector<zolt::JumpingDot*> dots;
  engine::Text* label = nullptr;
};

TEST_F(Waiting, DotsJumpInTurnThenTheRowPauses) {
  Indicator(3);
  backend.Step(10);
  // 250 ms in: the first dot is at the top, the second half-way up its rise, the
  // third just started.
  backend.RunFrames(24, 10);
  EXPECT_NEAR(Y(0), 30, 0.5);
  EXPECT_GT(Y(1), 20);
  EXPECT_LT(Y(2), 15);
  // One row takes 3 x 100 ms + 300 ms: the first dot jumps again at 600 ms.
  backend.RunFrames(30, 10);  // 550 ms: the first dot is down, waiting
  EXPECT_NEAR(Y(0), 0, 0.5);
  backend.RunFrames(15, 10);  // 700 ms
  EXPECT_GT(Y(0), 10);
}

TEST_F(Waiting, LabelPulsesBetweenHalfAndFullAlphaEvenWithoutDots) {
  Indicator(0);
  float low = 1, high = 0;
  for (int i = 0; i < 300; ++i) {  // 3 s
    backend.Step(10);
    low = std::min(low, label->color().a);
    high = std::max(high, label->color().a);
  }
  EXPECT_NEAR(low, 0.5f, 0.02f);
  EXPECT_NEAR(high, 1.0f, 0.001f);
}

TEST_F(Waiting, StopsWhileDisabled) {
  auto& go = Indicator(2);
  backend.RunFrames(10, 10);
  go.SetActive(false);
  const float alpha = label->color().a;
  backend.RunFrames(200, 10);
  EXPECT_EQ(label->color().a, alpha);
  go.SetActive(true);
  backend.Step(10);
  EXPECT_NEAR(label->color().a, 0.5f, 0.015f);  // started over
}

TEST(Welcome, IsSwitchedOff) { EXPECT_FALSE(zolt::WelcomeScreen::ShouldWelcome()); }

}  // namespace

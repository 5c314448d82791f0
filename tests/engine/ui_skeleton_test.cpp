#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "UiTestSupport.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/SkeletonGraphic.h"

namespace {

// One red part over a translucent blue one, walking up half a unit in a second.
std::shared_ptr<const engine::SkeletonData> TwoParts() {
  auto d = std::make_shared<engine::SkeletonData>();
  d->parts = {{"top", nullptr, {1, 0, 0, 1}, {0, 0}, {1, 1}, 1}, {"under", nullptr, {0, 0, 1, 0.5f}, {1, 0}, {2, 1}, 0}};
  engine::SkeletonAnimationData walk{"walk", 2, {}};
  walk.keys["top"] = {{0, {0, 0}, 0, {1, 1}}, {2, {0, 1}, 0, {1, 1}}};
  d->animations.push_back(walk);
  return d;
}

class UiSkeleton : public uitest::UiFixture, public ::testing::Test {};

TEST_F(UiSkeleton, DrawsInCanvasOrderUnderGroupAlphaAndFollowsItsTrack) {
  ImageBox(*canvasGo, "Before", {0, 0}, {50, 50});
  auto& holder = Box(*canvasGo, "Character", {100, 200}, {300, 300});
  holder.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0.5f;
  auto& skeleton = holder.gameObject().AddComponent<engine::SkeletonGraphic>(TwoParts());
  skeleton.scale = 100;
  ImageBox(*canvasGo, "After", {0, 0}, {50, 50});
  skeleton.SetAnimation(0, "walk", true);
  backend.Step();

  std::vector<const engine::DrawCommand*> drawn = DrawnSorted();
  ASSERT_EQ(drawn.size(), 4u);
  // The image before, the two parts in their own order, then the image after.
  EXPECT_EQ(drawn[0]->kind, engine::DrawKind::Rect);
  EXPECT_EQ(drawn[3]->kind, engine::DrawKind::Rect);
  const engine::DrawCommand& under = *drawn[1];
  const engine::DrawCommand& top = *drawn[2];
  EXPECT_FLOAT_EQ(under.color.b, 1);
  EXPECT_FLOAT_EQ(under.color.a, 0.25f);  // its own half alpha under the group's half
  EXPECT_FLOAT_EQ(top.color.a, 0.5f);
  // At the rectangle's centre, a hundred canvas units per skeleton unit.
  EXPECT_NEAR(under.center.x, 540 + 100 + 100, 0.5f);
  EXPECT_NEAR(under.size.x, 200, 0.01f);

  const float y0 = top.center.y;
  backend.RunFrames(60);
  const auto later = DrawnSorted();
  ASSERT_EQ(later.size(), 4u);
  EXPECT_NEAR(later[2]->center.y - y0, 50, 3);  // half a unit up, a second in
  EXPECT_EQ(later[2]->space, engine::DrawSpace::Canvas);
}

}  // namespace

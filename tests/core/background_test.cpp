// A skin background linked to the game scene: it follows the board's anchors and
// reacts to the scene's trophy animations until unlinked.
#include <gtest/gtest.h>

#include "core/board/BackgroundAdapter.h"
#include "core/board/SkinBackground.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "skin_model/model/TrophyAnimationInvoker.h"

namespace {

// Adds nothing to its base; it gives the scene a component whose trophy animation the test can
// fire by hand.
struct LevelDisplay : zolt::TrophyAnimationInvoker {};

TEST(SkinBackgroundTest, FollowsTheBoardAndForwardsTrophyAnimationsWhileLinked) {
  engine::HeadlessBackend backend({"", 1, false});
  engine::Engine& e = backend.engine();
  auto& invoker = e.CreateObject("Level").AddComponent<LevelDisplay>();
  auto& top = e.CreateObject("BoardTop").transform();
  auto& bottom = e.CreateObject("BoardBottom").transform();
  top.SetPosition({0, 5, 0});
  bottom.SetPosition({0, -5, 0});
  auto& adapter = e.CreateObject("Adapter").AddComponent<zolt::BackgroundAdapter>(&top, &bottom, &invoker);

  auto& bgGo = e.CreateObject("Background");
  auto& anchorTop = e.CreateObject("Top", &bgGo.transform()).transform();
  auto& anchorBottom = e.CreateObject("Bottom", &bgGo.transform()).transform();
  // The null clip stands for a background without music, which BGMClipObject reports as false.
  auto& background = bgGo.AddComponent<zolt::SkinBackground>(nullptr, &anchorTop, &anchorBottom);
  EXPECT_FALSE(background.BGMClipObject());
  int reactions = 0;
  // Counts what reaches the background's own signal, so forwarding is measured apart from the
  // invoker.
  auto reaction = background._onTrophyAnimation.Subscribe([&] { ++reactions; });

  background.LinkAdapter(adapter);
  // Moved after linking, so the anchor has to follow the board rather than copy its position once.
  // The bottom anchor starts at the origin and must reach y = -5, which shows that each anchor
  // follows its own target.
  top.SetPosition({1, 6, 0});
  backend.Step();
  EXPECT_EQ(anchorTop.position(), (engine::Vec3{1, 6, 0}));
  EXPECT_EQ(anchorBottom.position(), (engine::Vec3{0, -5, 0}));
  invoker.InvokeTrophyAnimation();
  EXPECT_EQ(reactions, 1);

  // Linking again (a new scene) keeps one forwarding, not two.
  background.LinkAdapter(adapter);
  invoker.InvokeTrophyAnimation();
  EXPECT_EQ(reactions, 2);

  // The invoker fires and the top moves again, yet the count stays 2 and the anchor keeps (1, 6,
  // 0). The last check on the invoker shows that the subscription itself is gone, not just
  // ignored.
  background.UnlinkAdapter();
  invoker.InvokeTrophyAnimation();
  top.SetPosition({9, 9, 0});
  backend.Step();
  EXPECT_EQ(reactions, 2);
  EXPECT_EQ(anchorTop.position(), (engine::Vec3{1, 6, 0}));
  EXPECT_FALSE(invoker.PlayTrophy.HasSubscribers());
}

}  // namespace

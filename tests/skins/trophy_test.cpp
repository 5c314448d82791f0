// Trophies: played by their invoker until disabled, by F in any build, and the two
// sprite variants.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"
#include "skin_model/model/RandomizedTrophy.h"
#include "skin_model/model/SpriteSwapTrophy.h"
#include "skin_model/model/Trophy.h"
#include "skin_model/model/TrophyAnimationInvoker.h"

namespace {

// Adds nothing to the invoker; it gives the tests a component type of their own to attach.
struct LevelDisplay : zolt::TrophyAnimationInvoker {};

using Sprites = std::vector<std::shared_ptr<const engine::Sprite>>;

// The order counts: the swap test steps through these by index and compares with the same list.
Sprites ThreeSprites() {
  return {engine::ProceduralSprites::White(), engine::ProceduralSprites::SoftCircle(),
          engine::ProceduralSprites::RoundedRect()};
}

// Each test gets a new engine with one invoker in it. The backend is declared first because the
// invoker's initializer already creates an object in it.
class TrophyTest : public ::testing::Test {
 protected:
  engine::HeadlessBackend backend{{"", 1, false}};
  LevelDisplay& invoker = backend.engine().CreateObject("Level").AddComponent<LevelDisplay>();
};

TEST_F(TrophyTest, PlaysOnEachInvocationUntilDisabled) {
  auto& go = backend.engine().CreateObject("Trophy");
  auto& timeline = go.AddComponent<engine::Timeline>();
  timeline.SetDuration(2.0);
  auto& trophy = go.AddComponent<zolt::Trophy>(&timeline);
  // The trophy has no length of its own here: it reports the timeline's two seconds.
  EXPECT_DOUBLE_EQ(trophy.AnimationDuration(), 2.0);

  invoker.InvokeTrophyAnimation();  // nobody listens yet
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Stopped);
  // Initialize is what connects the trophy to the invoker; the same call a moment earlier left the
  // timeline stopped.
  trophy.Initialize(invoker);
  invoker.InvokeTrophyAnimation();
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Playing);

  // A replaced trophy (disabled, then destroyed with its object) no longer reacts.
  timeline.Stop();
  trophy.SetEnabled(false);
  invoker.InvokeTrophyAnimation();
  // The timeline was stopped by hand, so only a reaction from the disabled trophy could have set
  // it playing.
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Stopped);
  // Disabling removes the subscription itself, so the invoker keeps no reference to a trophy about
  // to be destroyed.
  EXPECT_FALSE(invoker.PlayTrophy.HasSubscribers());
}

TEST_F(TrophyTest, TheFKeyPlaysAndATrophyWithoutTimelineIgnoresRequests) {
  auto& go = backend.engine().CreateObject("Trophy");
  auto& timeline = go.AddComponent<engine::Timeline>();
  // This trophy is never initialized with the invoker, so only the key can start it.
  go.AddComponent<zolt::Trophy>(&timeline);
  auto& bare = backend.engine().CreateObject("Bare").AddComponent<zolt::Trophy>();
  bare.Initialize(invoker);
  // One step brings the new components to life; the key press then needs a step of its own to be
  // noticed.
  backend.Step();
  backend.PressKey(engine::Key::F);
  backend.Step();
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Playing);
  // Reaches only the bare trophy, which has no timeline to play and must simply ignore the call.
  invoker.InvokeTrophyAnimation();
  EXPECT_DOUBLE_EQ(bare.AnimationDuration(), 0.0);
}

TEST_F(TrophyTest, SpriteSwapCrossFadesToTheNextSpriteOnTheOtherRenderer) {
  auto& go = backend.engine().CreateObject("Swap");
  auto& r0 = backend.engine().CreateObject("R0", &go.transform()).AddComponent<engine::SpriteRenderer>();
  auto& r1 = backend.engine().CreateObject("R1", &go.transform()).AddComponent<engine::SpriteRenderer>();
  const Sprites s = ThreeSprites();
  auto& trophy = go.AddComponent<zolt::SpriteSwapTrophy>(std::array<engine::SpriteRenderer*, 2>{&r0, &r1}, s);
  // The first renderer starts opaque and the second transparent, so the first play has to appear
  // on r1.
  EXPECT_EQ(r0.color().a, 1.0f);
  EXPECT_EQ(r1.color().a, 0.0f);
  EXPECT_DOUBLE_EQ(trophy.AnimationDuration(), 3.0);
  trophy.Initialize(invoker);

  // Renderers alternate while the sprite index advances and wraps: 1, 2, then 0 again with three
  // sprites.
  const struct {
    engine::SpriteRenderer* shown;
    engine::SpriteRenderer* hidden;
    size_t sprite;
  } plays[] = {{&r1, &r0, 1}, {&r0, &r1, 2}, {&r1, &r0, 0}};
  for (const auto& p : plays) {
    invoker.InvokeTrophyAnimation();
    // The new sprite is set as soon as the play is invoked, on the renderer that is still
    // transparent, so the change itself is not seen.
    EXPECT_EQ(p.shown->sprite(), s[p.sprite]);
    backend.Step(500);
    EXPECT_GT(p.shown->color().a, 0.3f);  // both fades run together
    EXPECT_LT(p.hidden->color().a, 0.7f);
    // The second step takes the fade past its end. Both alphas must be exact, since the next play
    // starts from them with the roles exchanged.
    backend.Step(600);
    EXPECT_FLOAT_EQ(p.shown->color().a, 1.0f) << p.sprite;
    EXPECT_FLOAT_EQ(p.hidden->color().a, 0.0f) << p.sprite;
  }
}

TEST_F(TrophyTest, RandomizedShowsOneOfItsSpritesThenPlays) {
  auto& go = backend.engine().CreateObject("Random");
  auto& renderer = go.AddComponent<engine::SpriteRenderer>();
  auto& timeline = go.AddComponent<engine::Timeline>();
  const Sprites s = ThreeSprites();
  auto& trophy = go.AddComponent<zolt::RandomizedTrophy>(s, renderer, &timeline);
  trophy.Initialize(invoker);
  invoker.InvokeTrophyAnimation();
  // The pick is random, so any sprite of the list is accepted.
  EXPECT_NE(std::find(s.begin(), s.end(), renderer.sprite()), s.end());
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Playing);
}

}  // namespace

namespace {

TEST_F(TrophyTest, TrophiesWithoutSpritesStillTakePlayRequests) {
  auto& go = backend.engine().CreateObject("Empty");
  auto& r0 = go.AddComponent<engine::SpriteRenderer>();
  auto& r1 = go.AddComponent<engine::SpriteRenderer>();
  auto& timeline = go.AddComponent<engine::Timeline>();
  // An empty sprite list gives no next index, so the swap must stay on its first renderer.
  auto& swap = go.AddComponent<zolt::SpriteSwapTrophy>(std::array<engine::SpriteRenderer*, 2>{&r0, &r1}, Sprites{});
  auto& random = go.AddComponent<zolt::RandomizedTrophy>(Sprites{}, r0, &timeline);
  swap.Initialize(invoker);
  random.Initialize(invoker);
  invoker.InvokeTrophyAnimation();
  EXPECT_EQ(swap.RendererIndex(), 0);  // nothing to swap to
  // Without a sprite to pick, the randomized trophy still plays its timeline.
  EXPECT_EQ(timeline.state(), engine::Timeline::State::Playing);
}

}  // namespace

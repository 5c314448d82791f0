/*
 * Checks easing functions, animation curves and single tweens, from creation through delay, loops,
 * completion and killing to awaiting, links and engine shutdown. Tweens are made against a
 * headless engine and advanced by frames of fixed length, so the expected value follows from the
 * number of frames. A handle only refers to a tween held by the engine, which is why many tests go
 * on using handles after their tween has ended. The shake, punch and shutdown tests build engines
 * of their own to control the seed or the lifetime.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// ---- Eases and curves ----

const Ease kAllEases[] = {Ease::Linear,   Ease::InQuad,  Ease::OutQuad, Ease::InOutQuad, Ease::InCubic,
                          Ease::OutCubic, Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, Ease::InCirc,   Ease::OutCirc,
                          Ease::InBack,   Ease::OutBack, Ease::InOutBack, Ease::OutElastic, Ease::OutBounce};

// Compared with EXPECT_EQ because a tween has to land on its exact end value, even with eases that
// overshoot on the way. Progress outside 0..1 is clamped: -0.5 counts as 0 and 1.5 as 1.
TEST(EaseTest, EveryEaseStartsAtZeroAndEndsAtOneExactly) {
  for (Ease e : kAllEases) {
    EXPECT_EQ(EaseValue(e, 0.0), 0.0) << static_cast<int>(e);
    EXPECT_EQ(EaseValue(e, 1.0), 1.0) << static_cast<int>(e);
    EXPECT_EQ(EaseValue(e, -0.5), 0.0) << static_cast<int>(e);
    EXPECT_EQ(EaseValue(e, 1.5), 1.0) << static_cast<int>(e);
  }
}

// The values follow from the usual formulas. InOutQuart at 0.25 is 8 * 0.25^4 = 0.03125, and at
// 0.75 its mirror image 1 - 0.03125 = 0.96875. Each Out form is likewise 1 minus its In form at 1
// - t, so OutBack goes as far above 1 as InBack goes below 0.
TEST(EaseTest, KnownValues) {
  struct Case {
    Ease ease;
    double t, expected;
  } cases[] = {
      {Ease::Linear, 0.3, 0.3},          {Ease::InQuad, 0.5, 0.25},         {Ease::OutQuad, 0.5, 0.75},
      {Ease::InOutQuad, 0.25, 0.125},    {Ease::InOutQuad, 0.75, 0.875},    {Ease::InCubic, 0.5, 0.125},
      {Ease::OutCubic, 0.5, 0.875},      {Ease::InQuart, 0.5, 0.0625},      {Ease::OutQuart, 0.5, 0.9375},
      {Ease::InOutQuart, 0.25, 0.03125}, {Ease::InOutQuart, 0.5, 0.5},   {Ease::InOutQuart, 0.75, 0.96875},
      {Ease::InCirc, 0.5, 1 - std::sqrt(0.75)}, {Ease::OutCirc, 0.5, std::sqrt(0.75)},
      {Ease::InBack, 0.5, -0.0876975},   {Ease::OutBack, 0.5, 1.0876975},   {Ease::InOutBack, 0.5, 0.5},
      {Ease::OutElastic, 0.5, 1.015625}, {Ease::OutBounce, 0.5, 0.765625},
  };
  for (const auto& c : cases) EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-6) << static_cast<int>(c.ease);
}

TEST(AnimationCurveTest, LinearAndSmoothTangents) {
  auto linear = AnimationCurve::FromPoints({{0, 0}, {1, 2}, {2, 0}}, TangentMode::Linear);
  EXPECT_FLOAT_EQ(linear.Evaluate(0.5f), 1.0f);
  EXPECT_FLOAT_EQ(linear.Evaluate(1.0f), 2.0f);
  // A quarter of the way down from 2 to 0: 2 - 0.25 * 2 = 1.5.
  EXPECT_FLOAT_EQ(linear.Evaluate(1.25f), 1.5f);

  auto smooth = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.5f), 0.5f);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.1875 - 0.03125 = 0.15625. Times before the first or after the last
  // key give that key's value.
  EXPECT_FLOAT_EQ(smooth.Evaluate(0.25f), 0.15625f);  // smoothstep: flat at both ends
  EXPECT_FLOAT_EQ(smooth.Evaluate(-1.0f), 0.0f);
  EXPECT_FLOAT_EQ(smooth.Evaluate(3.0f), 1.0f);

  // An inner smooth key takes the slope through its neighbours: no kink at t = 1.
  auto inner = AnimationCurve::FromPoints({{0, 0}, {1, 1}, {2, 2}}, TangentMode::Smooth);
  EXPECT_FLOAT_EQ(inner.keys()[1].inTangent, 1.0f);
  EXPECT_FLOAT_EQ(inner.keys()[1].outTangent, 1.0f);

  // Explicit tangents, keys given out of order.
  AnimationCurve custom({{1, 1, 0, 0}, {0, 0, 1, 1}});
  EXPECT_FLOAT_EQ(custom.keys()[0].time, 0.0f);
  // The keys are sorted by time first. The segment then leaves 0 with slope 1 and arrives at 1
  // with slope 0; in a cubic Hermite segment this adds (1 - 0) / 8 = 0.125 to the midpoint 0.5.
  EXPECT_FLOAT_EQ(custom.Evaluate(0.5f), 0.5f + 0.125f);
  // A curve without keys evaluates to 0.
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(0.5f), 0.0f);
}

// ---- Tweens ----

struct Box {
  float v = 0;
  float w = 0;
};

// Keyed by the box and "v", so a second call for the same box replaces the first tween, while
// TweenW on that box runs beside it. The box is captured by reference and must stay where it is
// while the tween runs.
TweenHandle TweenV(Box& b, float to, float seconds) {
  return Tween::To(
             TweenTarget{&b, "v"}, [&b] { return b.v; }, [&b](float x) { b.v = x; }, to, seconds)
      .SetEase(Ease::Linear);
}

TweenHandle TweenW(Box& b, float to, float seconds) {
  return Tween::To(
             TweenTarget{&b, "w"}, [&b] { return b.w; }, [&b](float x) { b.w = x; }, to, seconds)
      .SetEase(Ease::Linear);
}

// Runs up to co_await as soon as it is called and sets the flag once the tween lets it go. The
// handle is taken by value so that it lives in the coroutine; the flag is a reference and has to
// outlive the wait.
Task<> AwaitTween(TweenHandle h, bool& resumed) {
  co_await h;
  resumed = true;
}

class TweenTest : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  Engine& engine = backend.engine();
  void Frames(int n) { backend.RunFrames(n, 100); }
};

TEST_F(TweenTest, DefaultEaseIsOutQuadAndTheFirstStepIsInTheNextFrame) {
  Box b;
  auto h = Tween::To([&] { return b.v; }, [&](float x) { b.v = x; }, 1.0f, 1.0f);
  EXPECT_TRUE(h.IsActive());
  EXPECT_EQ(b.v, 0.0f);
  Frames(5);
  // OutQuad at half time: 1 - 0.5 * 0.5 = 0.75.
  EXPECT_NEAR(b.v, 0.75f, 1e-6);

  // Made inside a frame: that frame does not step it.
  Box c;
  std::optional<TweenHandle> made;
  int hook = engine.AddHook(Engine::Phase::Input, [&] {
    // The hook runs in every frame, so the check keeps it from making a second tween, which would
    // replace the first and start over.
    if (!made) made = TweenV(c, 1, 1);
  });
  Frames(1);
  EXPECT_EQ(c.v, 0.0f);
  Frames(1);
  EXPECT_NEAR(c.v, 0.1f, 1e-6);
  engine.RemoveHook(hook);
}

TEST_F(TweenTest, IntAndColorValues) {
  int count = 0;
  Color col = Color::Black();
  auto hi = Tween::To([&] { return count; }, [&](int v) { count = v; }, 1000001, 1.0f).SetEase(Ease::Linear);
  auto hc = Tween::To([&] { return col; }, [&](Color v) { col = v; }, Color(1, 0.5f, 0, 0), 1.0f).SetEase(Ease::Linear);
  Frames(3);
  // 0.3 * 1000001 = 300000.3, stored as a whole number. At the end the exact target is written,
  // with nothing lost to rounding.
  EXPECT_EQ(count, 300000);
  EXPECT_NEAR(col.g, 0.15f, 1e-6);
  // Black starts with alpha 1 and the target has alpha 0, so after 0.3 s alpha is 0.7.
  EXPECT_NEAR(col.a, 0.7f, 1e-6);
  Frames(7);
  EXPECT_EQ(count, 1000001);
  EXPECT_EQ(col, Color(1, 0.5f, 0, 0));
  EXPECT_FALSE(hi.IsActive());
  EXPECT_FALSE(hc.IsActive());
}

TEST_F(TweenTest, KillLeavesTheTargetAndRunsNoCompletion) {
  Box b;
  int completed = 0, killed = 0;
  auto h = TweenV(b, 1, 1).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
  Frames(3);
  // Kill takes effect at once: OnKill runs inside the call, and the value stays at the 0.3 reached
  // after three frames.
  h.Kill();
  EXPECT_FALSE(h.IsActive());
  EXPECT_EQ(killed, 1);
  Frames(10);
  EXPECT_NEAR(b.v, 0.3f, 1e-6);
  // Operations on an ended handle do nothing.
  h.Complete();
  h.Kill(true);
  // Setters on an ended tween still return a handle, so a chain works, but the callback added here
  // is dropped.
  h.SetDelay(1).OnComplete([&] { ++completed; });
  Frames(2);
  EXPECT_NEAR(b.v, 0.3f, 1e-6);
  EXPECT_EQ(completed, 0);
  EXPECT_EQ(killed, 1);
}

// Ends the tween by Complete, by Kill(true) and by Complete during the delay, with the same result
// expected each time. OnKill runs after a completion as well, so it can serve as a general
// end-of-life hook.
TEST_F(TweenTest, CompleteJumpsToTheEndAndRunsOnCompleteOnce) {
  for (int variant = 0; variant < 3; ++variant) {
    Box b;
    int completed = 0, killed = 0;
    auto h = TweenV(b, 2, 1).SetDelay(0.5f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Frames(variant == 2 ? 2 : 7);  // variant 2 completes while still in its delay
    if (variant == 1) h.Kill(true);
    else h.Complete();
    EXPECT_EQ(b.v, 2.0f) << variant;
    EXPECT_EQ(completed, 1) << variant;
    EXPECT_EQ(killed, 1) << variant;
    // A foreign value, so that a late write by the ended tween would show.
    b.v = 5;
    Frames(10);
    EXPECT_EQ(b.v, 5.0f) << variant;
    EXPECT_EQ(completed, 1) << variant;
  }
}

TEST_F(TweenTest, ANewTweenOfTheSamePropertyKillsTheRunningOne) {
  Box b;
  int oldCompleted = 0, oldKilled = 0;
  auto first = TweenV(b, 1, 1).OnComplete([&] { ++oldCompleted; }).OnKill([&] { ++oldKilled; });
  auto other = TweenW(b, 1, 1);
  Frames(2);
  // Replacement happens when the new tween is created, not when it first steps. The old one ends
  // without OnComplete, and the new one sets off from the 0.2 it left behind.
  auto second = TweenV(b, -1, 1);
  EXPECT_TRUE(second.IsActive());
  EXPECT_FALSE(first.IsActive());
  EXPECT_EQ(oldKilled, 1);
  EXPECT_TRUE(other.IsActive());
  EXPECT_NEAR(b.v, 0.2f, 1e-6);  // left where it was
  Frames(10);
  EXPECT_EQ(b.v, -1.0f);
  EXPECT_EQ(b.w, 1.0f);
  EXPECT_EQ(oldCompleted, 0);
}

TEST_F(TweenTest, KillTweensOfATargetAndKillAll) {
  Box a, c;
  auto av = TweenV(a, 1, 1), aw = TweenW(a, 1, 1), cv = TweenV(c, 1, 1);
  Frames(1);
  // Counts every property of the target, so both tweens of a go and c's stays.
  EXPECT_EQ(Tween::KillTweensOf(&a), 2);
  EXPECT_FALSE(av.IsActive());
  EXPECT_FALSE(aw.IsActive());
  EXPECT_TRUE(cv.IsActive());
  // Names a single property; the second argument asks for completion, so c.v jumps to its end
  // value.
  EXPECT_TRUE(Tween::Kill(TweenTarget{&c, "v"}, true));
  EXPECT_EQ(c.v, 1.0f);
  TweenV(a, 1, 1);
  TweenW(c, 1, 1);
  // Two, because cv has already ended and no longer counts.
  EXPECT_EQ(Tweens::KillAll(), 2);
  EXPECT_EQ(engine.Extension<TweenManager>().ActiveTweenCount(), 0);
}

TEST_F(TweenTest, RestartYoyoAndEndlessLoops) {
  struct Case {
    LoopType type;
    std::vector<float> values;  // after each 100 ms frame of a 0.2 s tween from 0 to 1, two loops
  } cases[] = {{LoopType::Restart, {0.5f, 0.0f, 0.5f, 1.0f}}, {LoopType::Yoyo, {0.5f, 1.0f, 0.5f, 0.0f}}};
  // At 0.2 s, in frame 2, Restart has already jumped back to 0 while Yoyo is at its peak. With two
  // loops Yoyo ends at its start value, so a completed tween need not stand at its target.
  for (const auto& c : cases) {
    Box b;
    int completed = 0;
    auto h = TweenV(b, 1, 0.2f).SetLoops(2, c.type).OnComplete([&] { ++completed; });
    for (size_t i = 0; i < c.values.size(); ++i) {
      Frames(1);
      EXPECT_NEAR(b.v, c.values[i], 1e-6) << static_cast<int>(c.type) << " frame " << i + 1;
    }
    EXPECT_EQ(completed, 1);
    EXPECT_FALSE(h.IsActive());
  }
  Box b;
  auto endless = TweenV(b, 1, 0.2f).SetLoops(-1);
  Frames(50);
  EXPECT_TRUE(endless.IsActive());
  EXPECT_TRUE(std::isinf(endless.Duration()));
  // An endless tween has no final loop, yet Complete still writes the target value and ends it.
  endless.Complete();
  EXPECT_EQ(b.v, 1.0f);
  EXPECT_FALSE(endless.IsActive());
}

TEST_F(TweenTest, DelayAndDurationFollowTheTweensClock) {
  struct Case {
    // At time scale 0.5 a 100 ms frame is 0.05 s of game time. The scaled tween needs four frames
    // for its 0.2 s delay and four more to run (4, 8); the unscaled one needs two and two (2, 4).
    bool unscaled;
    int startFrame, completeFrame;
  } cases[] = {{false, 4, 8}, {true, 2, 4}};
  engine.SetTimeScale(0.5f);
  for (const auto& c : cases) {
    Box b;
    int startedAt = -1, completedAt = -1, frame = 0;
    TweenV(b, 1, 0.2f)
        .SetDelay(0.2f)
        .SetUpdate(c.unscaled)
        .OnStart([&] { startedAt = frame; })
        .OnComplete([&] { completedAt = frame; });
    // The callbacks read frame by reference, so it must hold the current number before the frame
    // runs.
    for (frame = 1; frame <= 10; ++frame) Frames(1);
    EXPECT_EQ(startedAt, c.startFrame) << c.unscaled;
    EXPECT_EQ(completedAt, c.completeFrame) << c.unscaled;
  }
  // Time scale 0 freezes game-time tweens only.
  engine.SetTimeScale(0);
  Box s, u;
  TweenV(s, 1, 0.2f);
  TweenV(u, 1, 0.2f).SetUpdate(true);
  Frames(2);
  EXPECT_EQ(s.v, 0.0f);
  EXPECT_EQ(u.v, 1.0f);
}

TEST_F(TweenTest, AwaitingResumesAtCompletion) {
  Box b;
  bool resumed = false;
  bool completedFirst = false;
  // Records whether OnComplete runs before the awaiting coroutine goes on.
  auto h = TweenV(b, 1, 0.3f).OnComplete([&] { completedFirst = !resumed; });
  auto task = AwaitTween(h, resumed);
  Frames(2);
  EXPECT_FALSE(resumed);
  Frames(1);
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(completedFirst);
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.IsFaulted());

  // An ended or empty handle continues at once.
  bool atOnce = false, empty = false;
  // No frame is run between these calls and the checks: waiting on a tween that is over, or on no
  // tween, does not suspend.
  auto t2 = AwaitTween(h, atOnce);
  auto t3 = AwaitTween(TweenHandle{}, empty);
  EXPECT_TRUE(atOnce);
  EXPECT_TRUE(empty);
}

TEST_F(TweenTest, AKilledTweenReleasesItsAwaiterNormally) {
  Box b;
  bool resumed = false;
  auto h = TweenV(b, 1, 1);
  auto task = AwaitTween(h, resumed);
  Frames(2);
  TweenV(b, 0, 1);  // replaces, and so kills, the awaited tween
  // The awaiter resumes inside the TweenV call above, without another frame. Since a kill looks
  // like a normal end to it, code after co_await cannot take the end value for granted.
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(task.IsDone());
  EXPECT_FALSE(task.IsFaulted());
  EXPECT_FALSE(task.IsCanceled());
}

TEST(TweenShutdownTest, AwaitersAreReleasedWhenTheEngineShutsDown) {
  bool resumed = false, killed = false;
  // The task, handle, box and flags live outside the block, so they can still be used after the
  // engine inside it is gone.
  std::optional<Task<>> task;
  TweenHandle h;
  Box b;
  {
    HeadlessBackend backend({"", 1});
    h = TweenV(b, 1, 1).SetLoops(-1).OnKill([&] { killed = true; });
    task = AwaitTween(h, resumed);
    backend.RunFrames(3, 100);
    EXPECT_FALSE(resumed);
  }
  EXPECT_TRUE(resumed);
  EXPECT_TRUE(killed);
  EXPECT_TRUE(task->IsDone());
  EXPECT_FALSE(h.IsActive());
  h.Kill();  // no engine: nothing happens

  // A handle of an earlier engine never reaches a tween of a later one.
  HeadlessBackend next({"", 1});
  Box c;
  // fresh is the first tween of its engine, just as h was of the earlier one, so position alone
  // could not tell them apart.
  auto fresh = TweenV(c, 1, 1);
  h.Kill();
  h.Complete();
  EXPECT_FALSE(h.IsActive());
  EXPECT_TRUE(fresh.IsActive());
}

TEST_F(TweenTest, AStaleHandleDoesNotReachTheTweenThatReusedItsSlot) {
  Box b, c;
  auto old = TweenV(b, 1, 1);
  old.Kill();
  auto fresh = TweenV(c, 1, 1);
  old.Kill();
  // Had this reached fresh, the delay would hold c.v at 0 in the next frame instead of 0.1.
  old.SetDelay(5);
  EXPECT_TRUE(fresh.IsActive());
  Frames(1);
  EXPECT_NEAR(c.v, 0.1f, 1e-6);
}

TEST_F(TweenTest, GrowingBeyondTheCapacityLogsOneWarning) {
  LogCapture log;
  // Room for two tweens and one sequence. The third tween outgrows the first limit and the second
  // sequence the other, yet one warning covers both, and later growth stays quiet.
  Tween::SetCapacity(2, 1);
  // Sized once up front: the tweens keep references to the elements, which a reallocation would
  // break.
  std::vector<Box> boxes(8);
  for (int i = 0; i < 3; ++i) TweenV(boxes[i], 1, 0.2f);
  Tween::Sequence().Append(TweenV(boxes[3], 1, 0.2f));
  Tween::Sequence().Append(TweenV(boxes[4], 1, 0.2f));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Tween capacity exceeded; the tween pool grows"));
  for (int i = 5; i < 8; ++i) TweenV(boxes[i], 1, 0.2f);
  EXPECT_EQ(log.Count(LogLevel::Warning), 1);
  Frames(2);
  for (const Box& b : boxes) EXPECT_EQ(b.v, 1.0f);
}

class Holder : public Component {
 public:
  float value = 0;
};

// Covers both kinds of link: LocalMove is tied to its object without SetLink, and fade is tied to
// a component by hand. Fade reads and writes through a raw pointer, so the link has to be checked
// before its getter or setter runs.
TEST_F(TweenTest, ADestroyedLinkStopsTheTweenBeforeItWritesAgain) {
  GameObject& go = engine.CreateObject("mover");
  int killed = 0, completed = 0;
  bool resumed = false;
  auto move = Tween::LocalMove(go.transform(), {10, 0, 0}, 1).SetEase(Ease::Linear).OnKill([&] { ++killed; });
  auto task = AwaitTween(move, resumed);
  Holder& holder = engine.CreateObject("holder").AddComponent<Holder>();
  Holder* hp = &holder;
  auto fade = Tween::To([hp] { return hp->value; }, [hp](float v) { hp->value = v; }, 1.0f, 1.0f)
                  .SetLink(holder)
                  .OnComplete([&] { ++completed; });
  Frames(2);
  EXPECT_NEAR(go.transform().localPosition().x, 2.0f, 1e-5);
  engine.Destroy(go);
  engine.Destroy(holder);
  Frames(1);  // destroyed at the end of this frame
  Frames(1);  // the tweens notice before writing
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(fade.IsActive());
  EXPECT_EQ(killed, 1);
  EXPECT_EQ(completed, 0);
  EXPECT_TRUE(resumed);
}

// After half the time y is 2 + 0.5 * 10 = 7, with x and z untouched. Move, scale and rotation are
// separate properties and run side by side; the rotation is not replaced and still reaches 90.
TEST_F(TweenTest, TransformFormsDriveTheirProperties) {
  GameObject& go = engine.CreateObject("t");
  Transform& t = go.transform();
  t.SetLocalPosition({1, 2, 3});
  Tween::LocalMoveY(t, 12, 0.2f).SetEase(Ease::Linear);
  Tween::Scale(t, 2, 0.2f).SetEase(Ease::Linear);
  Tween::LocalRotateZ(t, 90, 0.2f).SetEase(Ease::Linear);
  Frames(1);
  EXPECT_EQ(t.localPosition(), Vec3(1, 7, 3));
  EXPECT_EQ(t.localScale(), Vec3(1.5f, 1.5f, 1.5f));
  EXPECT_FLOAT_EQ(t.localRotationZ(), 45);
  Tween::LocalMove(t, {0, 0, 0}, 0.2f);
  Tween::Scale(t, Vec3{3, 3, 3}, 0.2f);  // replaces the running scale tween
  Frames(2);
  EXPECT_EQ(t.localPosition(), Vec3(0, 0, 0));
  EXPECT_EQ(t.localScale(), Vec3(3, 3, 3));
  EXPECT_FLOAT_EQ(t.localRotationZ(), 90);
}

// Builds a fresh engine for each trace so that the seed alone decides the outcome. Twelve steps of
// 50 ms cover 0.6 s, which is longer than the 0.5 s shake, so the last samples show the resting
// angle.
std::vector<float> ShakeTrace(uint32_t seed) {
  HeadlessBackend backend({"", seed});
  GameObject& go = backend.engine().CreateObject("s");
  go.transform().SetLocalRotationZ(30);
  Tween::ShakeRotationZ(go.transform(), 0.5f, 10, 20, 90, true);
  std::vector<float> trace;
  for (int i = 0; i < 12; ++i) {
    backend.Step(50);
    trace.push_back(go.transform().localRotationZ());
  }
  return trace;
}

TEST(TweenShakeTest, ShakesAreSeededBoundedAndReturnToTheStart) {
  auto a = ShakeTrace(7), b = ShakeTrace(7);
  EXPECT_EQ(a, b);
  // The bound alone would also hold for a shake that never moves, so some clear motion is required
  // as well.
  bool moved = false;
  for (size_t i = 0; i + 2 < a.size(); ++i) {
    EXPECT_LE(std::fabs(a[i] - 30), 10.0f + 1e-4f);
    moved = moved || std::fabs(a[i] - 30) > 0.5f;
  }
  EXPECT_TRUE(moved);
  EXPECT_FLOAT_EQ(a.back(), 30);

  HeadlessBackend backend({"", 3});
  GameObject& go = backend.engine().CreateObject("p");
  Tween::ShakePosition(go.transform(), 0.3f, 30, 30, 90, true, false);
  backend.Step(50);
  Vec3 p = go.transform().localPosition();
  EXPECT_EQ(p.x, std::round(p.x));  // snapping
  EXPECT_EQ(p.z, 0.0f);
  // Together with the first step this makes 0.35 s, past the 0.3 s duration.
  backend.RunFrames(6, 50);
  EXPECT_EQ(go.transform().localPosition(), Vec3(0, 0, 0));
}

TEST(TweenShakeTest, PunchScaleSwellsAndSettles) {
  HeadlessBackend backend({"", 1});
  GameObject& go = backend.engine().CreateObject("p");
  // Linear matters here: the default OutQuad would already be at 0.75 of the motion at half time
  // and miss the peak.
  Tween::PunchScale(go.transform(), {0.15f, 0.15f, 0}, 0.3f, 1, 1).SetEase(Ease::Linear);
  // One vibration over 0.3 s: out to 1.15 at the half, back to 1 at the end.
  backend.Step(150);
  EXPECT_NEAR(go.transform().localScale().x, 1.15f, 1e-5);
  EXPECT_NEAR(go.transform().localScale().z, 1.0f, 1e-6);
  backend.Step(150);
  EXPECT_EQ(go.transform().localScale(), Vec3(1, 1, 1));
}

}  // namespace
}  // namespace engine

/*
 * Runs tween sequences on a headless engine, frame by frame, and checks which values and callbacks
 * show up in which frame. The fixture advances time in 100 ms steps and stamps every noted event
 * with the running frame number, so an entry such as "A end@2" fixes both order and time. Tests
 * build a sequence, step it, then compare values and events. Tween durations are multiples of 0.1
 * s, so steps end on a frame.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

struct Value {
  float v = 0;
};

class SequenceTest : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  Engine& engine = backend.engine();
  int frame = 0;
  std::vector<std::string> events;

  // Raises frame before the step, so events of the first step are noted as @1. Step takes
  // milliseconds while tweens take seconds: ten frames make 1.0 s.
  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      backend.Step(100);
    }
  }
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
  // A linear tween of x.v from its value at start to `to`, reporting its start and end.
  TweenHandle Track(const std::string& name, Value& x, float to, float seconds) {
    // x is captured by reference and has to outlive the tween; name is copied into both callbacks.
    // With the linear ease a tween from 0 to 1 stands at 0.5 halfway, so expected values can be
    // read off the time.
    return Tween::To([&x] { return x.v; }, [&x](float f) { x.v = f; }, to, seconds)
        .SetEase(Ease::Linear)
        .OnStart([this, name] { Note(name + " start"); })
        .OnComplete([this, name] { Note(name + " end"); });
  }
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbackRunAtTheirTimes) {
  Value a, b, c, d;
  auto seq = Tween::Sequence()
                 .Append(Track("A", a, 1, 0.2f))   // 0.0 - 0.2
                 .Join(Track("B", b, 1, 0.1f))     // 0.0 - 0.1
                 .AppendInterval(0.1f)             // 0.2 - 0.3
                 .AppendCallback([this] { Note("callback"); })  // 0.3
                 .Insert(0.1f, Track("C", c, 1, 0.1f))          // 0.1 - 0.2
                 .Append(Track("D", d, 1, 0.2f))                // 0.3 - 0.5
                 .OnComplete([this] { Note("sequence end"); });
  // B and C run beside A and add no length, so 0.2 + 0.1 + 0.2 = 0.5. This is read before the
  // first frame because an ended handle reports 0.
  EXPECT_FLOAT_EQ(seq.Duration(), 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  EXPECT_FLOAT_EQ(b.v, 1.0f);
  // C begins exactly at 0.1: it has started in this frame but still shows its start value.
  EXPECT_FLOAT_EQ(c.v, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_FLOAT_EQ(c.v, 1.0f);
  Frames(2);
  EXPECT_FLOAT_EQ(d.v, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(d.v, 1.0f);
  EXPECT_FALSE(seq.IsActive());
  // Events sharing a frame have a fixed order too. At 0.3 the callback, appended first, runs
  // before D starts; at 0.5 the last step ends before the sequence does.
  const std::vector<std::string> expected = {"A start@1", "B start@1", "B end@1",    "C start@1",
                                             "A end@2",   "C end@2",   "callback@3", "D start@3",
                                             "D end@5",   "sequence end@5"};
  EXPECT_EQ(events, expected);
}

TEST_F(SequenceTest, DelayPrependedIntervalAndCallbacksAtZero) {
  Value a;
  // PrependInterval shifts A from 0.0 to 0.1, while the callbacks, inserted afterwards, keep the
  // times given here. The delay passes before sequence time 0, so frame n shows time (n - 1) *
  // 0.1: "mid" at 0.15 is first passed in frame 3, at time 0.2.
  Tween::Sequence()
      .Append(Track("A", a, 1, 0.2f))
      .PrependInterval(0.1f)
      .InsertCallback(0, [this] { Note("zero"); })
      .InsertCallback(0.15f, [this] { Note("mid"); })
      .SetDelay(0.1f)
      .OnStart([this] { Note("sequence start"); });
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence start@1", "zero@1"}));
  Frames(1);  // sequence time 0.1: A starts
  EXPECT_FLOAT_EQ(a.v, 0.0f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_EQ(events, (std::vector<std::string>{"sequence start@1", "zero@1", "A start@2", "mid@3", "A end@4"}));
}

TEST_F(SequenceTest, SequenceEaseShapesItsTimeline) {
  Value a;
  Tween::Sequence().Append(Track("A", a, 1, 1)).SetEase(Ease::InQuad);
  Frames(5);
  // Half of the 1 s timeline is eased to 0.5 * 0.5 = 0.25, so the linear step inside is played as
  // if 0.25 s had passed.
  EXPECT_NEAR(a.v, 0.25f, 1e-6);
}

TEST_F(SequenceTest, StepsOfOneProperty) {
  // A bob: the second step starts from where the first ended, and neither replaces
  // the other although they drive the same target.
  Value y{150};
  TweenTarget key{&y, "y"};
  auto to0 = Tween::To(key, [&] { return y.v; }, [&](float f) { y.v = f; }, 0.0f, 0.2f).SetEase(Ease::Linear);
  // to0 has to belong to the sequence before back is made: a new tween with the same key kills a
  // free running one, and here to0 must survive.
  auto seq = Tween::Sequence().Append(to0);
  auto back = Tween::To(key, [&] { return y.v; }, [&](float f) { y.v = f; }, 150.0f, 0.2f).SetEase(Ease::Linear);
  seq.Append(back);
  EXPECT_TRUE(to0.IsActive());
  Frames(2);
  EXPECT_FLOAT_EQ(y.v, 0);
  Frames(1);
  EXPECT_FLOAT_EQ(y.v, 75);
  Frames(1);
  EXPECT_FLOAT_EQ(y.v, 150);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(SequenceTest, CompleteSetsEndValuesWithoutTheRemainingSteps) {
  Value a, b;
  int steps = 0, ends = 0;
  auto seq = Tween::Sequence()
                 .Append(Track("A", a, 1, 0.2f))
                 .AppendCallback([&] { ++steps; })
                 .Append(Track("B", b, 2, 0.2f))
                 .AppendCallback([&] { ++steps; })
                 .OnComplete([&] { ++ends; });
  Frames(1);
  // At this point A is at 0.5 and B has not started. Complete writes both end values but skips the
  // step callbacks and the steps' own start and end reports; only the sequence's OnComplete runs.
  seq.Complete();
  EXPECT_EQ(a.v, 1.0f);
  EXPECT_EQ(b.v, 2.0f);
  EXPECT_EQ(steps, 0);
  EXPECT_EQ(ends, 1);
  EXPECT_EQ(events, (std::vector<std::string>{"A start@1"}));
  Frames(5);
  EXPECT_EQ(ends, 1);
}

TEST_F(SequenceTest, KillFromInsideItsOwnCallback) {
  Value a, b;
  int ends = 0, killed = 0;
  // Declared before it is built because the callback captures seq by reference. The callback first
  // runs in Frames, when seq already holds the finished handle.
  SequenceHandle seq;
  seq = Tween::Sequence()
            .Append(Track("A", a, 1, 0.1f))
            .AppendCallback([&] { seq.Kill(); })
            .Append(Track("B", b, 1, 0.1f))
            .OnComplete([&] { ++ends; })
            .OnKill([&] { ++killed; });
  Frames(4);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(a.v, 1.0f);
  // The kill comes at 0.1, just where B would begin, so B never writes.
  EXPECT_EQ(b.v, 0.0f);
  EXPECT_EQ(ends, 0);
  EXPECT_EQ(killed, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRepeatCallbacks) {
  Value a;
  int calls = 0, ends = 0;
  // Each loop lasts 0.2 s, so the end of loop one and the start of loop two fall into frame 2: the
  // callback has run once and the value is already rewound. OnComplete waits for the last loop.
  Tween::Sequence()
      .Append(Tween::To([&] { return a.v; }, [&](float f) { a.v = f; }, 1.0f, 0.2f).SetEase(Ease::Linear))
      .AppendCallback([&] { ++calls; })
      .SetLoops(2)
      .OnComplete([&] { ++ends; });
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.0f);  // second loop started from the start value
  EXPECT_EQ(calls, 1);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(ends, 1);
}

// Two steps on one value: 0 -> 1, then on to 2. Every loop runs from the value
// captured at the first start; a later step not reached yet must not write its
// own start value over the earlier one.
TEST_F(SequenceTest, EveryLoopStartsFromTheFirstCapturedValue) {
  // One loop takes 0.4 s, or four frames, so three loops give twelve values. Restart shows 0 at
  // the two inner loop borders and 2 only at the very end; Yoyo plays its second loop backwards,
  // through step two and then step one.
  const struct {
    LoopType type;
    std::vector<float> values;  // after each 0.1 s frame
  } cases[] = {
      {LoopType::Restart, {0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}},
      {LoopType::Yoyo, {0.5f, 1.0f, 1.5f, 2.0f, 1.5f, 1.0f, 0.5f, 0.0f, 0.5f, 1.0f, 1.5f, 2.0f}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.type == LoopType::Yoyo ? "yoyo" : "restart");
    Value a;
    int reads = 0;
    auto step = [&](float to) {
      // The comma expression counts the read and still returns the value.
      return Tween::To([&] { return ++reads, a.v; }, [&](float f) { a.v = f; }, to, 0.2f).SetEase(Ease::Linear);
    };
    Tween::Sequence().Append(step(1)).Append(step(2)).SetLoops(3, c.type);
    std::vector<float> seen;
    for (size_t i = 0; i < c.values.size(); ++i) {
      Frames(1);
      seen.push_back(a.v);
    }
    for (size_t i = 0; i < seen.size(); ++i) EXPECT_NEAR(seen[i], c.values[i], 1e-4) << "frame " << i + 1;
    // Step two reads 1 when it is first reached. Another read in a later loop could pick up a
    // value from the middle of the animation.
    EXPECT_EQ(reads, 2) << "each step reads its start once";
  }
}

TEST_F(SequenceTest, ASequenceTakesNoStepsOnceItRuns) {
  Value a, b;
  auto seq = Tween::Sequence().Append(Track("A", a, 1, 0.2f));
  Frames(1);
  auto late = Track("B", b, 1, 0.1f);
  // The sequence has already been stepped, so it refuses the tween, which stays an independent one
  // and finishes its 0.1 s in the next frame.
  seq.Append(late);
  EXPECT_TRUE(late.IsActive());
  Frames(1);
  EXPECT_FLOAT_EQ(b.v, 1.0f);  // ran on its own
  EXPECT_FLOAT_EQ(seq.Duration(), 0.0f);  // the sequence ended at 0.2 s
}

TEST_F(SequenceTest, ALinkedStepWhoseObjectDiesIsSkipped) {
  GameObject& go = engine.CreateObject("dies");
  Value after;
  int ends = 0;
  // No SetLink is called: LocalMove ends with its object by itself. The joined tween has no link
  // and must still reach its end.
  auto move = Tween::LocalMove(go.transform(), {4, 0, 0}, 0.4f).SetEase(Ease::Linear);
  auto seq = Tween::Sequence()
                 .Append(move)
                 .Join(Tween::To([&] { return after.v; }, [&](float f) { after.v = f; }, 1.0f, 0.4f)
                           .SetEase(Ease::Linear))
                 .OnComplete([&] { ++ends; });
  Frames(1);
  EXPECT_FLOAT_EQ(go.transform().localPosition().x, 1.0f);
  engine.Destroy(go);
  // Destroy takes effect at the end of a frame, so the move may still write during this one.
  Frames(1);  // destroyed at its end
  Frames(2);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FLOAT_EQ(after.v, 1.0f);
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(seq.IsActive());

  // Killing the tweens of a target reaches into sequences too.
  Value x, z;
  auto inner = Tween::To(TweenTarget{&x, "v"}, [&] { return x.v; }, [&](float f) { x.v = f; }, 1.0f, 0.2f);
  auto seq2 = Tween::Sequence().Append(inner).Join(
      Tween::To([&] { return z.v; }, [&](float f) { z.v = f; }, 1.0f, 0.2f));
  Frames(1);
  // The ease is left at its default, so the value is read here instead of being worked out.
  const float held = x.v;
  // Only inner carries &x as its target, so the count is 1. The sequence goes on with the step on
  // z and ends normally.
  EXPECT_EQ(Tween::KillTweensOf(&x), 1);
  Frames(2);
  EXPECT_EQ(x.v, held);
  EXPECT_EQ(z.v, 1.0f);
  EXPECT_FALSE(seq2.IsActive());
}

}  // namespace
}  // namespace engine

// Pausing and resuming tweens and sequences: the clock stops, values and callbacks
// hold, and everything goes on from where it stopped.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

struct Value {
  float v = 0;
};

class TweenPauseTest : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  int frame = 0;
  std::vector<std::string> events;

  void Frames(int n) {
    for (int i = 0; i < n; ++i) {
      ++frame;
      backend.Step(100);
    }
  }
  void Note(const std::string& what) { events.push_back(what + "@" + std::to_string(frame)); }
  TweenHandle Linear(Value& x, float to, float seconds) {
    return Tween::To([&x] { return x.v; }, [&x](float f) { x.v = f; }, to, seconds).SetEase(Ease::Linear);
  }
};

Task<> Await(TweenHandle h, bool& resumed) {
  co_await h;
  resumed = true;
}

TEST_F(TweenPauseTest, APausedTweenHoldsItsValueAndGoesOnFromThereWhenPlayed) {
  // Paused mid-run, and paused while it still waits for its delay.
  struct Case {
    float delay;
    int pauseAfter;
    float valueWhilePaused;
    int completeFrame;
  } cases[] = {{0, 2, 0.5f, 9}, {0.2f, 1, 0, 11}};
  for (const Case& c : cases) {
    Value x;
    events.clear();
    frame = 0;
    int updates = 0;
    TweenHandle h = Linear(x, 1, 0.4f)
                        .SetDelay(c.delay)
                        .OnUpdate([&] { ++updates; })
                        .OnComplete([this] { Note("complete"); });
    Frames(c.pauseAfter);
    h.Pause();
    EXPECT_TRUE(h.IsActive());
    EXPECT_FALSE(h.IsPlaying());
    const int updatesAtPause = updates;
    Frames(5);
    EXPECT_FLOAT_EQ(x.v, c.valueWhilePaused) << c.delay;
    EXPECT_EQ(updates, updatesAtPause) << c.delay;
    h.Play();
    EXPECT_TRUE(h.IsPlaying());
    Frames(10);
    // The five paused frames are added to the run; nothing is skipped or repeated.
    EXPECT_EQ(events, (std::vector<std::string>{"complete@" + std::to_string(c.completeFrame)})) << c.delay;
    EXPECT_FLOAT_EQ(x.v, 1.0f);
  }
}

TEST_F(TweenPauseTest, APausedSequenceHoldsItsStepsAndCallbacks) {
  Value a, b;
  auto seq = Tween::Sequence()
                 .Append(Linear(a, 1, 0.2f))
                 .AppendCallback([this] { Note("callback"); })
                 .Append(Linear(b, 1, 0.2f))
                 .OnComplete([this] { Note("sequence end"); });
  Frames(1);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  seq.Pause();
  Frames(3);
  EXPECT_FLOAT_EQ(a.v, 0.5f);
  EXPECT_TRUE(events.empty());
  seq.Play();
  Frames(2);
  EXPECT_FLOAT_EQ(a.v, 1.0f);
  EXPECT_FLOAT_EQ(b.v, 0.5f);
  Frames(1);
  EXPECT_EQ(events, (std::vector<std::string>{"callback@5", "sequence end@7"}));

  // A tween inside a sequence runs on the sequence's clock: pausing it alone does nothing.
  Value c;
  TweenHandle inner = Linear(c, 1, 0.2f);
  Tween::Sequence().Append(inner);
  inner.Pause();
  Frames(1);
  EXPECT_FLOAT_EQ(c.v, 0.5f);
}

TEST_F(TweenPauseTest, KillCompleteAwaitersAndLinksWhilePaused) {
  Value x, y;
  bool resumed = false;
  int completes = 0;
  TweenHandle h = Linear(x, 1, 0.4f).OnComplete([&] { ++completes; });
  auto task = Await(h, resumed);
  Frames(1);
  h.Pause();
  Frames(10);
  EXPECT_FALSE(resumed);  // a pause is not an end
  h.Complete();
  EXPECT_EQ(completes, 1);
  EXPECT_FLOAT_EQ(x.v, 1.0f);
  EXPECT_TRUE(resumed);

  TweenHandle killed = Linear(y, 1, 0.4f).OnComplete([&] { ++completes; });
  Frames(1);
  killed.Pause();
  killed.Kill();
  EXPECT_FALSE(killed.IsActive());
  killed.Play();  // a stale handle does nothing
  Frames(5);
  EXPECT_FLOAT_EQ(y.v, 0.25f);
  EXPECT_EQ(completes, 1);

  // The owner of a paused tween goes away: the tween ends without writing again.
  GameObject& owner = backend.engine().CreateObject("Owner");
  Value z;
  bool ended = false;
  TweenHandle linked = Linear(z, 1, 0.4f).SetLink(owner).OnKill([&] { ended = true; });
  Frames(1);
  linked.Pause();
  backend.engine().Destroy(owner);
  Frames(2);  // destroyed at the end of the first frame
  EXPECT_TRUE(ended);
  EXPECT_FALSE(linked.IsActive());
  EXPECT_FLOAT_EQ(z.v, 0.25f);
}

}  // namespace
}  // namespace engine

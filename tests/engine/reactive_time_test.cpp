/*
 * Runs the time sources Timer, Interval and EveryUpdate on a headless engine whose clock moves
 * only when the test runs frames. Sources take no engine argument and use the one that currently
 * exists, so they schedule nothing without one. A source fires on the first frame that reaches its
 * due time, and the recorded times are therefore frame times. Several tests also check that
 * PendingCount returns to zero, meaning no scheduled work is left behind.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/reactive/Observable.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

class ReactiveTime : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  // Bound to the backend's engine, so it must be declared after backend; members are initialised
  // in declaration order.
  Engine& engine = backend.engine();
  // Unscaled time in whole milliseconds, so a changed time scale does not distort what the tests
  // record.
  int64_t NowMs() const { return engine.time().unscaledMicros / 1000; }
};

TEST_F(ReactiveTime, TimerFiresOnceAtItsDueTimeAndCompletes) {
  struct Case {
    double dueSeconds;
    double stepMs;
    int64_t firedAtMs;
  };
  // Due 0.25 s with 100 ms frames fires at 300, the first frame at or after 250. Due 0 still waits
  // for the first frame, at 16, and does not fire inside Subscribe.
  for (const Case& c : {Case{0.1, 100, 100}, Case{0.25, 100, 300}, Case{0.0, 16, 16}, Case{1.0, 40, 1000}}) {
    HeadlessBackend b({"", 1});
    std::vector<int64_t> at;
    bool done = false;
    auto sub = Observable<>::Timer(c.dueSeconds).Subscribe(
        [&](int64_t v) {
          EXPECT_EQ(v, 0);
          at.push_back(b.engine().time().unscaledMicros / 1000);
        },
        [&] { done = true; });
    // Forty frames run past the due time in all four cases, so a timer that fired twice would
    // leave a second entry in at.
    b.RunFrames(40, c.stepMs);
    EXPECT_EQ(at, std::vector<int64_t>{c.firedAtMs}) << "due " << c.dueSeconds;
    EXPECT_TRUE(done);
    EXPECT_TRUE(sub.IsDisposed());
    EXPECT_EQ(b.engine().GetScheduler().PendingCount(), 0u);
  }
}

TEST_F(ReactiveTime, IntervalKeepsItsScheduleAndStopsWhenDisposed) {
  std::vector<int64_t> values, at;
  auto sub = Observable<>::Interval(100ms).Subscribe([&](int64_t v) {
    values.push_back(v);
    at.push_back(NowMs());
  });
  backend.RunFrames(8, 40);  // 40, 80, ..., 320
  EXPECT_EQ(values, (std::vector<int64_t>{0, 1, 2}));
  // Due times stay at 100, 200 and 300 even though the first firing is late at 120. Counting from
  // the actual firing would move the second one to 240.
  EXPECT_EQ(at, (std::vector<int64_t>{120, 200, 320}));
  sub.Dispose();
  backend.RunFrames(10, 40);
  EXPECT_EQ(values.size(), 3u);
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(ReactiveTime, HandlerMayDisposeItsOwnTimer) {
  auto sub = std::make_unique<Subscription>();
  int n = 0;
  *sub = Observable<>::Interval(0.05).Subscribe([&](int64_t) {
    ++n;
    // Destroys the subscription whose handler is running. The interval must not schedule itself
    // again, so n stays 1 over ten frames.
    sub.reset();  // the last handle goes inside the callback
  });
  backend.RunFrames(10, 50);
  EXPECT_EQ(n, 1);
}

TEST_F(ReactiveTime, ScaledByDefaultUnscaledOnRequest) {
  // At half speed 100 ms of scaled time take 200 ms of unscaled time, the clock both handlers
  // read.
  engine.SetTimeScale(0.5f);
  int64_t scaledAt = -1, unscaledAt = -1;
  auto a = Observable<>::Timer(100ms).Subscribe([&](int64_t) { scaledAt = NowMs(); });
  auto b = Observable<>::Timer(100ms, TimeKind::Unscaled).Subscribe([&](int64_t) { unscaledAt = NowMs(); });
  backend.RunFrames(5, 50);
  EXPECT_EQ(unscaledAt, 100);
  EXPECT_EQ(scaledAt, 200);
}

TEST_F(ReactiveTime, EveryUpdateFiresOncePerFrameFromTheNextFrame) {
  std::vector<int64_t> frames;
  Subscription sub = Observable<>::EveryUpdate().Subscribe([&](int64_t f) { frames.push_back(f); });
  // Read after subscribing but before a frame has run; the first value is start + 1, so
  // subscribing itself emits nothing.
  const int64_t start = engine.time().frameCount;
  backend.RunFrames(3);
  sub.Dispose();
  backend.RunFrames(2);
  EXPECT_EQ(frames, (std::vector<int64_t>{start + 1, start + 2, start + 3}));
}

TEST_F(ReactiveTime, OperatorsOnTimeSources) {
  std::vector<int64_t> values;
  auto sub = Observable<>::EveryUpdate().Skip(1).Take(2).Subscribe([&](int64_t f) { values.push_back(f); });
  backend.RunFrames(5);
  // The engine is new, so frames count from 1: Skip drops frame 1, Take passes 2 and 3 and then
  // cancels the frame callback.
  EXPECT_EQ(values, (std::vector<int64_t>{2, 3}));
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST(ReactiveTimeShutdown, SourcesStopWithTheEngineAndHandlesStaySafe) {
  Subscription timer, every;
  int n = 0;
  {
    HeadlessBackend b({"", 1});
    timer = Observable<>::Interval(0.1).Subscribe([&](int64_t) { ++n; });
    every = Observable<>::EveryUpdate().Subscribe([&](int64_t) { ++n; });
    // One 100 ms step reaches the interval's due time and is also one update, so each source fires
    // once.
    b.Step(100);
    EXPECT_EQ(n, 2);
  }
  // Both handles outlive their engine, and disposing them must not reach into it.
  timer.Dispose();
  every.Dispose();
  // A new engine starts clean: nothing of the old one fires.
  HeadlessBackend b2({"", 1});
  b2.RunFrames(5, 100);
  EXPECT_EQ(n, 2);
}

TEST(ReactiveTimeShutdown, WithoutAnEngineNothingIsScheduled) {
  int n = 0;
  auto sub = Observable<>::Timer(0.0).Subscribe([&](int64_t) { ++n; });
  // With no engine alive the handle comes back already disposed, and even a zero delay never calls
  // the handler.
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace engine

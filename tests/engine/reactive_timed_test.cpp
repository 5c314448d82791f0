/*
 * Checks the operators that hold values back over time, namely Throttle, ThrottleFirst, Delay and
 * SampleFrame, on a headless engine stepped by hand. A table pushes scripted values between frames
 * and compares the emission times. The lifetime tests look at what happens to held values and
 * timers when the subscription, the owning component or the source ends. CombineLatest over a list
 * of inputs is tested at the end and needs no clock.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <utility>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

using namespace std::chrono_literals;

// An empty component that serves as the lifetime owner passed to AddTo.
class Owner : public Component {};

// A script of values pushed at given milliseconds, run in 10 ms frames; records
// what came out and when.
struct TimedCase {
  const char* name;
  std::function<Observable<int>(Observable<int>)> op;
  // Must be sorted by time, since the test loop looks at the next entry only.
  std::vector<std::pair<int, int>> pushes;  // (at ms, value)
  std::vector<std::pair<int, int>> output;  // (at ms, value)
};

void PrintTo(const TimedCase& c, std::ostream* os) { *os << c.name; }

class TimedOperators : public ::testing::TestWithParam<TimedCase> {};

TEST_P(TimedOperators, EmitOnTheVirtualClock) {
  const auto& c = GetParam();
  HeadlessBackend b({"", 1});
  Subject<int> s;
  std::vector<std::pair<int, int>> out;
  auto now = [&] { return static_cast<int>(b.engine().time().unscaledMicros / 1000); };
  auto sub = c.op(s.AsObservable()).Subscribe([&](int v) { out.emplace_back(now(), v); });
  size_t next = 0;
  // One hundred frames of 10 ms reach 1000 ms, well past the last expected output at 400, so late
  // extra values would be caught.
  for (int frame = 0; frame < 100; ++frame) {
    // Values are pushed between frames, as if from the previous frame's update.
    while (next < c.pushes.size() && c.pushes[next].first <= now()) s.OnNext(c.pushes[next++].second);
    // Time advances here alone. A value scripted for 0 is pushed before the first frame, which is
    // why SampleFrame reports it at 10.
    b.Step(10);
  }
  EXPECT_EQ(out, c.output);
}

// In ThrottleBurst the 3 pushed at 60 restarts the wait and comes out at 160. In ThrottleFirst the
// 1 closes the gate until 100, so the 4 at exactly 100 passes and closes it until 200; 5 at 150 is
// dropped and 6 at 210 passes.
INSTANTIATE_TEST_SUITE_P(
    Table, TimedOperators,
    ::testing::Values(
        // A burst gives its last value once the quiet time has passed; a value after
        // the quiet time starts a new wait.
        TimedCase{"ThrottleBurst", [](Observable<int> o) { return o.Throttle(0.1); },
                  {{0, 1}, {30, 2}, {60, 3}, {300, 4}}, {{160, 3}, {400, 4}}},
        TimedCase{"ThrottleEachValueRestartsTheWait", [](Observable<int> o) { return o.Throttle(100ms); },
                  {{0, 1}, {90, 2}, {180, 3}}, {{280, 3}}},
        TimedCase{"ThrottleFirstDropsDuringTheGate", [](Observable<int> o) { return o.ThrottleFirst(0.1); },
                  {{0, 1}, {30, 2}, {90, 3}, {100, 4}, {150, 5}, {210, 6}}, {{0, 1}, {100, 4}, {210, 6}}},
        TimedCase{"DelayShiftsEveryValueInOrder", [](Observable<int> o) { return o.Delay(0.05); },
                  {{0, 1}, {0, 2}, {20, 3}}, {{50, 1}, {50, 2}, {70, 3}}},
        TimedCase{"SampleFrameGivesTheLatestOfEachFrame", [](Observable<int> o) { return o.SampleFrame(); },
                  {{0, 1}, {0, 2}, {20, 3}}, {{10, 2}, {30, 3}}}));

class TimedOperatorLifetime : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  Engine& engine = backend.engine();
};

TEST_F(TimedOperatorLifetime, DisposedOperatorsNeverFireAndLeaveNoTimers) {
  using Op = std::function<Observable<int>(Observable<int>)>;
  for (const Op& op : {Op([](Observable<int> o) { return o.Throttle(0.1); }),
                       Op([](Observable<int> o) { return o.ThrottleFirst(0.1); }),
                       Op([](Observable<int> o) { return o.Delay(0.1); }),
                       Op([](Observable<int> o) { return o.SampleFrame(); })}) {
    Subject<int> s;
    int n = 0;
    // Held by pointer so that the test can end the subscription at a chosen moment, while values
    // are still waiting.
    auto sub = std::make_unique<Subscription>(op(s.AsObservable()).Subscribe([&](int) { ++n; }));
    s.OnNext(1);
    s.OnNext(2);
    const int before = n;  // ThrottleFirst passes its first value at once
    sub.reset();
    EXPECT_FALSE(s.HasObservers());
    // Runs 400 ms, four times the longest wait, so a timer that survived the reset would have
    // fired.
    backend.RunFrames(20, 20);
    EXPECT_EQ(n, before);
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
  }
}

TEST_F(TimedOperatorLifetime, HandlerMayDisposeItsOwnSubscription) {
  Subject<int> s;
  int n = 0;
  // Declared before it is assigned because the handler captures it by reference and disposes it.
  Subscription sub;
  sub = s.Delay(0.05).Subscribe([&](int) {
    ++n;
    sub.Dispose();
  });
  s.OnNext(1);
  s.OnNext(2);  // due in the same frame as the first: must not arrive
  backend.RunFrames(10, 20);
  EXPECT_EQ(n, 1);
  EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u);
}

TEST_F(TimedOperatorLifetime, EndsWithTheOwningComponent) {
  Subject<int> s;
  int n = 0;
  auto& owner = engine.CreateObject("owner").AddComponent<Owner>();
  // The owner takes over the subscription. Without AddTo the temporary handle would end it at the
  // end of this statement.
  s.Throttle(0.05).Subscribe([&](int) { ++n; }).AddTo(owner);
  s.OnNext(1);
  // Happens before the 50 ms wait is over, so the held value 1 has to vanish together with the
  // subscription.
  engine.Destroy(owner.gameObject());
  backend.RunFrames(10, 20);
  EXPECT_EQ(n, 0);
  EXPECT_FALSE(s.HasObservers());
}

TEST_F(TimedOperatorLifetime, CompletionWaitsForWhatIsStillPending) {
  struct Case {
    const char* name;
    std::function<Observable<int>(Observable<int>)> op;
    std::vector<int> outAtOnce;  // values when the source completes
    bool doneAtOnce;
    std::vector<int> outLater;
  };
  // On completion Throttle gives out its waiting 2 at once, and ThrottleFirst has nothing waiting
  // because the 2 was dropped at the gate. Delay and SampleFrame postpone the completion until
  // their values are out: both for Delay, just the latest for SampleFrame.
  for (const Case& c : {Case{"Throttle", [](Observable<int> o) { return o.Throttle(1.0); }, {2}, true, {2}},
                        Case{"ThrottleFirst", [](Observable<int> o) { return o.ThrottleFirst(1.0); }, {1}, true, {1}},
                        Case{"Delay", [](Observable<int> o) { return o.Delay(0.05); }, {}, false, {1, 2}},
                        Case{"SampleFrame", [](Observable<int> o) { return o.SampleFrame(); }, {}, false, {2}}}) {
    Subject<int> s;
    std::vector<int> out;
    bool done = false;
    auto sub = c.op(s.AsObservable()).Subscribe([&](int v) { out.push_back(v); }, [&] { done = true; });
    s.OnNext(1);
    s.OnNext(2);
    s.OnCompleted();
    EXPECT_EQ(out, c.outAtOnce) << c.name;
    EXPECT_EQ(done, c.doneAtOnce) << c.name;
    backend.RunFrames(10, 20);
    EXPECT_EQ(out, c.outLater) << c.name;
    EXPECT_TRUE(done) << c.name;
    EXPECT_TRUE(sub.IsDisposed()) << c.name;
    EXPECT_EQ(engine.GetScheduler().PendingCount(), 0u) << c.name;
  }
}

TEST_F(TimedOperatorLifetime, UnscaledIgnoresTheTimeScale) {
  engine.SetTimeScale(0.5f);
  Subject<int> s;
  int64_t scaledAt = -1, unscaledAt = -1;
  auto now = [&] { return engine.time().unscaledMicros / 1000; };
  auto a = s.Delay(0.1).Subscribe([&](int) { scaledAt = now(); });
  auto b = s.Delay(0.1, TimeKind::Unscaled).Subscribe([&](int) { unscaledAt = now(); });
  s.OnNext(1);
  backend.RunFrames(10, 50);
  EXPECT_EQ(unscaledAt, 100);
  // Each 50 ms frame adds 25 ms of scaled time, so the 100 ms delay is reached in the fourth
  // frame, at 200 unscaled.
  EXPECT_EQ(scaledAt, 200);
}

TEST(CombineLatestOfMany, WaitsForAllThenFollowsAnyInInputOrder) {
  Subject<int> a, b;
  ReactiveProperty<int> c(7);
  std::vector<std::vector<int>> out;
  bool done = false;
  // The property delivers 7 during subscription, so the first result waits for a and b only.
  // Results keep the order of the input list, whichever input changed: after c becomes 8 the
  // result is 3, 2, 8.
  auto sub = CombineLatest(std::vector<Observable<int>>{a.AsObservable(), b.AsObservable(), c.AsObservable()})
                 .Subscribe([&](const std::vector<int>& v) { out.push_back(v); }, [&] { done = true; });
  a.OnNext(1);
  EXPECT_TRUE(out.empty());
  b.OnNext(2);
  a.OnNext(3);
  c.SetValue(8);
  EXPECT_EQ(out, (std::vector<std::vector<int>>{{1, 2, 7}, {3, 2, 7}, {3, 2, 8}}));
  a.OnCompleted();
  b.OnCompleted();
  // Two of three inputs have completed, but the property is still alive, so the combined stream
  // stays open.
  EXPECT_FALSE(done);
  sub.Dispose();
  c.SetValue(9);
  EXPECT_EQ(out.size(), 3u);
}

TEST(CombineLatestOfMany, NoInputsCompletesAtOnce) {
  bool done = false;
  int n = 0;
  auto sub = CombineLatest(std::vector<Observable<int>>{}).Subscribe([&](const std::vector<int>&) { ++n; },
                                                                      [&] { done = true; });
  // With an empty list no input could ever trigger the completion, so it has to come during
  // Subscribe, and without an empty vector being emitted first.
  EXPECT_TRUE(done);
  EXPECT_EQ(n, 0);
}

}  // namespace
}  // namespace engine

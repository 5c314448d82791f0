/*
 * Checks coroutine tasks, completion sources and time awaiters on a headless backend whose frames
 * advance only through Step. A task body runs at once up to its first unfinished await, then
 * continues inside the call that completes what it waits for or inside a later Step. Most checks
 * rest on the shared trace, to which the bodies append a word as they pass each point, so both
 * order and timing can be compared.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"

using namespace engine;

namespace {

class AsyncTest : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1, false}};
  std::vector<std::string> trace;
};

TEST_F(AsyncTest, CompletionResumesAwaitersInsideTheCompletingCallInOrder) {
  CompletionSource<int> cs;
  // The lambda is kept in a variable because the suspended body reaches its captures through it.
  // The name is taken by value and so lives in the coroutine frame.
  auto waiter = [&](std::string name) -> Task<> {
    int v = co_await cs;
    trace.push_back(name + std::to_string(v));
  };
  Task<> a = waiter("a");
  Task<> b = waiter("b");
  trace.push_back("before");
  EXPECT_TRUE(cs.TrySetResult(7));
  trace.push_back("after");
  // The first result stands: a second completion is refused and wakes nobody.
  EXPECT_FALSE(cs.TrySetResult(8));
  EXPECT_EQ(trace, (std::vector<std::string>{"before", "a7", "b7", "after"}));
  EXPECT_TRUE(a.IsDone());
}

TEST_F(AsyncTest, AwaitingACompletedSourceOrTaskContinuesAtOnce) {
  CompletionSource<> cs;
  cs.TrySetResult();
  auto body = [&]() -> Task<int> {
    co_await cs;
    trace.push_back("cs");
    // The value 3 is available without suspending, so the body reaches its co_return of 3 + 1 = 4
    // during the first call.
    int v = co_await FromResult(3);
    trace.push_back("task" + std::to_string(v));
    co_return v + 1;
  };
  Task<int> t = body();
  EXPECT_TRUE(t.IsDone());  // no frame passed
  EXPECT_EQ(t.Result(), 4);
  EXPECT_EQ(trace, (std::vector<std::string>{"cs", "task3"}));
}

TEST_F(AsyncTest, ExceptionsReachTheAwaiterAndUnobservedOnesAreLogged) {
  auto thrower = []() -> Task<int> {
    // Waiting one frame first makes the exception arise inside Step, after both callers have let
    // go of control.
    co_await NextFrame();
    throw std::runtime_error("boom");
  };
  auto catcher = [&]() -> Task<> {
    try {
      co_await thrower();
    } catch (const std::runtime_error& e) {
      trace.push_back(e.what());
    }
  };
  LogCapture log;
  Task<> c = catcher();
  // The second thrower has no awaiter, so its exception is the one that gets logged. The first is
  // caught in catcher and adds no error, which is why the count is exactly 1.
  thrower().Forget();
  backend.Step();
  EXPECT_EQ(trace, (std::vector<std::string>{"boom"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "Unobserved task exception: boom"));
}

TEST_F(AsyncTest, DelaysFollowScaledOrRealTimeAndEqualDeadlinesKeepOrder) {
  auto wait = [&](std::string name, int ms, DelayType type) -> Task<> {
    co_await Delay(ms, type);
    trace.push_back(name);
  };
  backend.engine().SetTimeScale(0.5f);
  Task<> a = wait("scaled100", 100, DelayType::Scaled);
  Task<> b = wait("real100", 100, DelayType::Unscaled);
  Task<> c = wait("scaled100b", 100, DelayType::Scaled);
  Task<> d = wait("scaled50", 50, DelayType::Scaled);
  backend.Step(100);  // 50 ms of game time
  EXPECT_EQ(trace, (std::vector<std::string>{"scaled50", "real100"}));
  // At half speed 99 ms adds 49.5, giving 99.5 ms of game time, just short of the deadline. The
  // next 1 ms step adds the missing 0.5, and the two equal deadlines fire in the order they were
  // started.
  backend.Step(99);
  EXPECT_EQ(trace.size(), 2u);
  backend.Step(1);
  EXPECT_EQ(trace, (std::vector<std::string>{"scaled50", "real100", "scaled100", "scaled100b"}));
}

TEST_F(AsyncTest, NextFrameWaitUntilWhenAllWhenAny) {
  bool flag = false;
  auto body = [&]() -> Task<> {
    co_await NextFrame();
    trace.push_back("frame");
    // The condition is looked at during a frame, so setting the flag does nothing until the
    // following Step.
    co_await WaitUntil([&] { return flag; });
    trace.push_back("until");
  };
  Task<> t = body();
  EXPECT_TRUE(trace.empty());
  backend.Step();
  EXPECT_EQ(trace.size(), 1u);
  backend.Step();
  EXPECT_EQ(trace.size(), 1u);
  flag = true;
  backend.Step();
  EXPECT_EQ(trace.size(), 2u);

  CompletionSource<> x, y;
  Task<int> any = WhenAny(x.AsTask(), y.AsTask());
  Task<> all = WhenAll(x.AsTask(), y.AsTask());
  y.TrySetResult();
  ASSERT_TRUE(any.IsDone());
  // The result is the position of the first task to finish, and y is the second argument, hence 1.
  EXPECT_EQ(any.Result(), 1);
  EXPECT_FALSE(all.IsDone());
  x.TrySetResult();
  EXPECT_TRUE(all.IsDone());
}

// An empty component, needed only for its lifetime token.
class Owner : public Component {};

TEST_F(AsyncTest, TaskBoundToADestroyedComponentRunsNoMoreOfItsCode) {
  GameObject& go = backend.engine().CreateObject("owner");
  Owner& owner = go.AddComponent<Owner>();
  CompletionSource<> never;
  auto body = [&](Owner& o) -> Task<> {
    // From here on the task is tied to the component: once the token is cancelled, no later
    // statement of the body runs.
    co_await BindTo(o.LifetimeToken());
    trace.push_back("start");
    co_await Delay(1000);
    trace.push_back("after delay");
  };
  auto body2 = [&](Owner& o) -> Task<> {
    co_await BindTo(o.LifetimeToken());
    co_await NextFrame();
    trace.push_back("after frame");
    co_await never;  // released when the source goes away
    trace.push_back("never");
  };
  LogCapture log;
  Task<> t = body(owner);
  Task<> t2 = body2(owner);
  // This frame lets body2 pass NextFrame while the component still exists; it then waits on a
  // source that is never completed.
  backend.Step();
  backend.engine().Destroy(go);
  backend.Step();  // destroyed at the end of this frame
  backend.Step();  // the delay wait is dropped here
  EXPECT_TRUE(t.IsDone());
  EXPECT_TRUE(t.IsCanceled());
  EXPECT_EQ(trace, (std::vector<std::string>{"start", "after frame"}));
  EXPECT_EQ(log.Count(LogLevel::Error), 0);  // a cancellation is not an error
}

TEST_F(AsyncTest, LongSynchronousChainsDoNotGrowTheStack) {
  // Each task awaits the one made before it; completing the first finishes all.
  CompletionSource<> cs;
  auto first = [&]() -> Task<int> {
    co_await cs;
    co_return 0;
  };
  auto next = [](Task<int>& prev) -> Task<int> { co_return co_await prev + 1; };
  std::vector<Task<int>> chain;
  // Each coroutine holds a reference to the previous element, so the vector must not reallocate.
  // The room covers the first task plus 100000 followers.
  chain.reserve(100001);
  chain.push_back(first());
  for (int i = 0; i < 100000; ++i) chain.push_back(next(chain.back()));
  // Starts at 0 and adds 1 per link, so the last task yields 100000. Resuming each awaiter as a
  // nested call would need stack space for the whole chain.
  cs.TrySetResult();
  ASSERT_TRUE(chain.back().IsDone());
  EXPECT_EQ(chain.back().Result(), 100000);

  auto loop = [&]() -> Task<int> {
    int sum = 0;
    // Covers the other way to run deep: 200000 awaits that are already complete, within one body.
    for (int i = 0; i < 200000; ++i) sum += co_await FromResult(1);
    co_return sum;
  };
  Task<int> l = loop();
  EXPECT_EQ(l.Result(), 200000);
}

TEST_F(AsyncTest, ShutdownReleasesEveryWaitingTask) {
  CompletionSource<> never;
  int finished = 0;
  {
    // No Step is made on this backend, so the delay cannot elapse. Its destruction at the end of
    // the block is what ends the wait, as a TaskCanceled thrown at the co_await.
    HeadlessBackend other{{"", 2, false}};
    auto body = [&]() -> Task<> {
      try {
        co_await Delay(100000);
      } catch (const TaskCanceled&) {
        ++finished;
        throw;
      }
    };
    body().Forget();
  }
  EXPECT_EQ(finished, 1);
}

}  // namespace

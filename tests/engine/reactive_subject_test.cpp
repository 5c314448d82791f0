/*
 * Covers the delivery rules of Subject and Event: handlers run in subscription order, and a
 * delivery works on the list as it stood when it began, minus handlers disposed in the meantime.
 * The tests change that list from inside a handler by disposing, adding, nesting a push or
 * destroying the sender. Others check that a handle ends its subscription when dropped, and that
 * handles and streams may outlive their source.
 */
#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

TEST(Subject, NotifiesInSubscriptionOrderAndCompletes) {
  Subject<int> s;
  std::vector<std::string> log;
  auto a = s.Subscribe([&](int v) { log.push_back("a" + std::to_string(v)); }, [&] { log.push_back("a-done"); });
  auto b = s.Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); }, [&] { log.push_back("b-done"); });
  EXPECT_TRUE(s.HasObservers());
  s.OnNext(1);
  s.OnNext(2);
  s.OnCompleted();
  s.OnNext(3);  // after completion: ignored
  // Subscribing after completion calls the completion handler straight away and registers nothing,
  // so HasObservers stays false.
  auto late = s.Subscribe([&](int) { log.push_back("late"); }, [&] { log.push_back("late-done"); });
  EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2", "b2", "a-done", "b-done", "late-done"}));
  EXPECT_FALSE(s.HasObservers());
  EXPECT_TRUE(a.IsDisposed());
}

TEST(Subject, VoidSubjectTakesHandlersWithoutArguments) {
  Subject<void> s;
  int n = 0;
  auto sub = s.Subscribe([&] { ++n; });
  s.OnNext();
  s.OnNext();
  EXPECT_EQ(n, 2);
}

TEST(Subject, DisposingOrDestroyingTheHandleEndsTheSubscription) {
  Subject<int> s;
  int n = 0;
  {
    auto sub = s.Subscribe([&](int) { ++n; });
    s.OnNext(0);
    // The move hands over the subscription without ending it, so the second push still counts. It
    // ends when moved leaves the block, which is why n stops at 2.
    Subscription moved = std::move(sub);
    s.OnNext(0);
  }
  s.OnNext(0);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(s.HasObservers());

  auto sub = s.Subscribe([&](int) { ++n; });
  sub.Dispose();
  // A second Dispose on the same handle must do nothing.
  sub.Dispose();
  s.OnNext(0);
  EXPECT_EQ(n, 2);
}

// What a handler does to the list while a value is being delivered.
struct ReentryCase {
  const char* name;
  // Runs inside the first handler; gets the subject and the other handles.
  void (*act)(std::unique_ptr<Subject<int>>& s, std::vector<Subscription>& subs, std::vector<std::string>& log);
  // Everything logged while 1 is being delivered, including values pushed from inside the first
  // handler.
  std::vector<std::string> firstDelivery;
  // Logged for the push of 2, which is skipped if the subject no longer exists.
  std::vector<std::string> secondDelivery;
};

void PrintTo(const ReentryCase& c, std::ostream* os) { *os << c.name; }

class SubjectReentry : public ::testing::TestWithParam<ReentryCase> {};

TEST_P(SubjectReentry, DeliveryUsesTheListAsItStoodAndSkipsDisposed) {
  const auto& c = GetParam();
  auto s = std::make_unique<Subject<int>>();
  // The handles exist before the handlers that refer to them, so that act can reach entries 1 and
  // 2 from inside handler 0.
  std::vector<Subscription> subs(3);
  std::vector<std::string> log;
  // Limits act to the first call. Without it NestedOnNext would push 9 again from the delivery of
  // 9 and never return.
  bool acted = false;
  subs[0] = s->Subscribe([&](int v) {
    log.push_back("a" + std::to_string(v));
    if (!acted) {
      acted = true;
      c.act(s, subs, log);
    }
  });
  subs[1] = s->Subscribe([&](int v) { log.push_back("b" + std::to_string(v)); });
  subs[2] = s->Subscribe([&](int v) { log.push_back("c" + std::to_string(v)); });
  s->OnNext(1);
  EXPECT_EQ(log, c.firstDelivery);
  log.clear();
  // DestroySubject leaves the pointer null.
  if (s) s->OnNext(2);
  EXPECT_EQ(log, c.secondDelivery);
  for (auto& x : subs) x.Dispose();  // safe whatever happened
}

// In NestedOnNext the inner push of 9 runs through all three handlers before the outer delivery of
// 1 goes on to b and c, hence a1, a9, b9, c9, b1, c1. A handler added during delivery misses the 1
// and starts with d2.
INSTANTIATE_TEST_SUITE_P(
    Cases, SubjectReentry,
    ::testing::Values(
        ReentryCase{"DisposeLater", [](auto&, auto& subs, auto&) { subs[1].Dispose(); }, {"a1", "c1"}, {"a2", "c2"}},
        ReentryCase{"DisposeSelf", [](auto&, auto& subs, auto&) { subs[0].Dispose(); },
                    {"a1", "b1", "c1"}, {"b2", "c2"}},
        ReentryCase{"AddDuringDelivery",
                    [](auto& s, auto& subs, auto& log) {
                      // Captures the test's own log through the reference parameter, so the new
                      // handler can still use it after act has returned.
                      subs.push_back(s->Subscribe([&log](int v) { log.push_back("d" + std::to_string(v)); }));
                    },
                    {"a1", "b1", "c1"}, {"a2", "b2", "c2", "d2"}},
        ReentryCase{"NestedOnNext", [](auto& s, auto&, auto&) { s->OnNext(9); },
                    {"a1", "a9", "b9", "c9", "b1", "c1"}, {"a2", "b2", "c2"}},
        ReentryCase{"DestroySubject", [](auto& s, auto&, auto&) { s.reset(); }, {"a1"}, {}},
        ReentryCase{"DisposeAllInBag",
                    [](auto&, auto& subs, auto&) {
                      CompositeSubscription bag;
                      // The bag takes over all handles, the running handler's own included, and
                      // ends them when it goes out of scope at the end of act. So b and c never
                      // see the 1.
                      for (auto& x : subs) bag.Add(std::move(x));
                    },
                    {"a1"}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Subject, SubscriptionsOutliveTheSubject) {
  Subscription sub;
  int n = 0;
  {
    Subject<int> s;
    sub = s.Subscribe([&](int) { ++n; });
    Observable<int> obs = s.AsObservable();
    s.OnNext(1);
  }
  // The handle notices that its subject is gone; disposing it afterwards is harmless.
  EXPECT_TRUE(sub.IsDisposed());
  sub.Dispose();
  EXPECT_EQ(n, 1);

  // A stream taken from a subject that is gone never emits.
  Observable<int> stale;
  {
    Subject<int> s;
    stale = s.AsObservable();
  }
  // Subscribing to a stream whose subject has ended returns a handle that is already disposed.
  auto none = stale.Subscribe([&](int) { ++n; });
  EXPECT_TRUE(none.IsDisposed());
}

TEST(Subject, HandlerCapturingItsOwnSubscriptionIsReleased) {
  // A handler that owns a subscription to its own subject would be a cycle; the
  // subject's end must still free it (the sanitizer build reports leaks).
  auto holder = std::make_shared<Subscription>();
  {
    Subject<int> s;
    *holder = s.Subscribe([holder](int) {});
    s.OnNext(1);
  }
  // The handler holds a reference to the very handle that keeps it subscribed. Destroying the
  // subject drops the handler and with it that reference, so holder is the last owner here.
  EXPECT_TRUE(holder->IsDisposed());
  holder.reset();
}

TEST(Event, InvokesInOrderWithSnapshotSemantics) {
  Event<int, const std::string&> ev;
  std::vector<std::string> log;
  Subscription second;
  Subscription added;
  auto first = ev.Subscribe([&](int n, const std::string& s) {
    log.push_back("1:" + s + std::to_string(n));
    // During the invocation with 1, the second handler is disposed before its turn and "2:y1" is
    // missing, while the third is added too late for it and first logs "3:z2".
    if (n == 1) {
      second.Dispose();
      added = ev.Subscribe([&](int m, const std::string& t) { log.push_back("3:" + t + std::to_string(m)); });
    }
  });
  second = ev.Subscribe([&](int n, const std::string& s) { log.push_back("2:" + s + std::to_string(n)); });
  EXPECT_TRUE(ev.HasSubscribers());
  ev.Invoke(0, "x");
  ev.Invoke(1, "y");
  ev.Invoke(2, "z");
  EXPECT_EQ(log, (std::vector<std::string>{"1:x0", "2:x0", "1:y1", "1:z2", "3:z2"}));
}

TEST(Event, ThrowingHandlerEndsTheInvocationOnly) {
  Event<> ev;
  std::vector<int> log;
  auto a = ev.Subscribe([&] {
    log.push_back(1);
    // The exception leaves Invoke at once, so b is not called in this round. With a disposed, the
    // next Invoke reaches b and logs the 2.
    throw std::runtime_error("boom");
  });
  auto b = ev.Subscribe([&] { log.push_back(2); });
  EXPECT_THROW(ev.Invoke(), std::runtime_error);
  a.Dispose();  // the list is not stuck in delivery mode
  ev.Invoke();
  EXPECT_EQ(log, (std::vector<int>{1, 2}));
}

TEST(Event, ClearAndDestructionEndEverySubscription) {
  auto ev = std::make_unique<Event<int>>();
  int n = 0;
  auto a = ev->Subscribe([&](int) { ++n; });
  // Ends the current subscriptions but leaves the event usable: b subscribes afterwards and
  // receives the one call that n counts.
  ev->Clear();
  ev->Invoke(1);
  EXPECT_FALSE(ev->HasSubscribers());
  EXPECT_TRUE(a.IsDisposed());
  auto b = ev->Subscribe([&](int) { ++n; });
  ev->Invoke(1);
  ev.reset();
  // The event is already destroyed; the handle must cope with that.
  b.Dispose();
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace engine

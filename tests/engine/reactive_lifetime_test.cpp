/*
 * Checks when reactive subscriptions end: by Dispose, with the component or bag they were added
 * to, or with their source. Each test pushes numbers through a Subject and counts the callbacks
 * that arrive. Destroy only marks an object and the next Step removes it, so values sent between
 * the two still get through and the order of these calls decides the expected counts.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/reactive/ComponentObservables.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

class Listener : public Component {};

class ReactiveLifetime : public ::testing::Test {
 protected:
  HeadlessBackend backend{{"", 1}};
  Engine& engine = backend.engine();
  // Each listener gets an object of its own, so destroying that object affects no other. The
  // reference must not be used after the Step that removes it.
  Listener& MakeListener() { return engine.CreateObject("listener").AddComponent<Listener>(); }
};

TEST_F(ReactiveLifetime, AddToEndsTheSubscriptionWithTheComponent) {
  Subject<int> s;
  Listener& l = MakeListener();
  int n = 0;
  // The handle is a temporary, so AddTo has to hand the subscription over to the component for it
  // to outlast this statement.
  s.Subscribe([&](int) { ++n; }).AddTo(l);
  backend.Step();
  s.OnNext(1);
  EXPECT_EQ(n, 1);
  engine.Destroy(l.gameObject());
  s.OnNext(2);  // destruction happens at the end of the frame
  EXPECT_EQ(n, 2);
  backend.Step();
  s.OnNext(3);
  EXPECT_EQ(n, 2);
  EXPECT_FALSE(s.HasObservers());
}

TEST_F(ReactiveLifetime, KeptHandleBoundToAComponentEndsOnWhicheverComesFirst) {
  Subject<int> s;
  int n = 0;
  // Disposed first, then the component goes.
  Listener& a = MakeListener();
  Subscription first = s.Subscribe([&](int) { ++n; });
  first.AddTo(a);
  first.Dispose();
  s.OnNext(1);
  engine.Destroy(a.gameObject());
  // The component now goes with a subscription that has already ended, which must be harmless.
  backend.Step();

  // The component goes first, then the handle is disposed and destroyed.
  Listener& b = MakeListener();
  Subscription second = s.Subscribe([&](int) { ++n; });
  second.AddTo(b);
  s.OnNext(2);
  engine.Destroy(b.gameObject());
  backend.Step();
  EXPECT_TRUE(second.IsDisposed());
  s.OnNext(3);
  second.Dispose();
  // Only the value 2 was counted, by the second subscription: 1 came after the first was disposed
  // and 3 after the component was gone.
  EXPECT_EQ(n, 1);
}

TEST_F(ReactiveLifetime, SourceDyingBeforeTheComponentIsSafe) {
  Listener& l = MakeListener();
  int n = 0;
  {
    Subject<int> s;
    s.Subscribe([&](int) { ++n; }).AddTo(l);
    s.OnNext(1);
  }
  // The component still holds a subscription whose subject no longer exists, and ending it must
  // not touch that subject.
  engine.Destroy(l.gameObject());
  backend.Step();
  EXPECT_EQ(n, 1);
}

TEST_F(ReactiveLifetime, AddToDuringTheComponentsDestructionStillEnds) {
  Subject<int> s;
  int n = 0;
  Listener& gone = MakeListener();
  // Fetched beforehand, because the component cannot be asked once it is destroyed.
  auto token = gone.LifetimeToken();
  // Subscribing from one of its own destroy callbacks.
  gone.AddDestroyCallback([&] { s.Subscribe([&](int) { ++n; }).AddTo(gone); });
  engine.Destroy(gone.gameObject());
  backend.Step();
  EXPECT_TRUE(token.IsCancellationRequested());
  s.OnNext(1);
  // A subscription added this late must be ended too, or it would outlive its component and count
  // the value.
  EXPECT_EQ(n, 0);
}

TEST_F(ReactiveLifetime, CompositeSubscriptionEndsItsMembersTogether) {
  Subject<int> s;
  int n = 0;
  CompositeSubscription bag;
  bag.Add(s.Subscribe([&](int) { ++n; }));
  s.Subscribe([&](int) { ++n; }).AddTo(bag);
  EXPECT_EQ(bag.Count(), 2u);
  s.OnNext(1);
  bag.Clear();
  s.OnNext(2);
  // Both members counted the value 1, and neither saw 2.
  EXPECT_EQ(n, 2);
  bag.Add(s.Subscribe([&](int) { ++n; }));  // usable after Clear
  s.OnNext(3);
  bag.Dispose();
  bag.Add(s.Subscribe([&](int) { ++n; }));  // ended at once after Dispose
  s.OnNext(4);
  // Only the member added after Clear raised the count, from 2 to 3. Clear empties the bag for
  // reuse, while Dispose closes it for good.
  EXPECT_EQ(n, 3);
  EXPECT_FALSE(s.HasObservers());

  Listener& l = MakeListener();
  CompositeSubscription owned;
  owned.Add(s.Subscribe([&](int) { ++n; }));
  // Binds the bag as a whole, so its members end with the component.
  owned.AddTo(l);
  engine.Destroy(l.gameObject());
  backend.Step();
  s.OnNext(5);
  EXPECT_EQ(n, 3);
}

TEST_F(ReactiveLifetime, OnDestroyAsObservableFiresOnceOnDestruction) {
  Listener& l = MakeListener();
  // The observable is kept past the component's life, as the late subscription below relies on.
  Observable<Unit> destroyed = OnDestroyAsObservable(l);
  int fired = 0, completed = 0, dropped = 0;
  auto sub = destroyed.Subscribe([&] { ++fired; }, [&] { ++completed; });
  auto early = destroyed.Subscribe([&] { ++dropped; });
  early.Dispose();
  backend.Step();
  EXPECT_EQ(fired, 0);
  engine.Destroy(l.gameObject());
  backend.Step();
  EXPECT_EQ(fired, 1);
  // The notice is followed by completion, since a component is destroyed only once.
  EXPECT_EQ(completed, 1);
  EXPECT_EQ(dropped, 0);
  // Subscribing after the component is gone reports it at once.
  auto late = destroyed.Subscribe([&] { ++fired; });
  // One from the destruction and one from the late subscriber, with no Step in between.
  EXPECT_EQ(fired, 2);
}

}  // namespace
}  // namespace engine

/*
 * Pins down when a ReactiveProperty speaks: once with its current value at subscription, then on
 * each SetValue that differs, or unconditionally through SetValueAndForceNotify. Further tests
 * cover the StoreValue hook that runs between the comparison and the notification, the read-only
 * view, and destruction of the property while it is notifying. Where the initial value would
 * disturb a count, the tests subscribe through Skip(1).
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace engine {
namespace {

TEST(ReactiveProperty, NotifiesOnlyOnChangeAndSendsCurrentValueOnSubscribe) {
  struct Case {
    int initial;
    std::vector<int> sets;
    std::vector<int> seen;
  };
  const std::vector<Case> cases = {
      {0, {}, {0}},
      {0, {0, 0}, {0}},
      {0, {1, 1, 2, 1}, {0, 1, 2, 1}},
      {5, {5, 6, 6, 5}, {5, 6, 5}},
  };
  for (const auto& c : cases) {
    ReactiveProperty<int> p(c.initial);
    std::vector<int> seen;
    auto sub = p.Subscribe([&](int v) { seen.push_back(v); });
    // Each set is compared with the value before it, not with the initial one: starting at 5, the
    // sets 5, 6, 6, 5 give 6 and then 5 again.
    for (int v : c.sets) p.SetValue(v);
    EXPECT_EQ(seen, c.seen) << "initial " << c.initial;
    EXPECT_EQ(p.Value(), c.sets.empty() ? c.initial : c.sets.back());
  }
}

TEST(ReactiveProperty, FloatsCompareExactlyAndNaNIsNoChange) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  ReactiveProperty<float> p(0.0f);
  int n = 0;
  auto sub = p.Skip(1).Subscribe([&](float) { ++n; });
  p.SetValue(-0.0f);  // == 0
  EXPECT_EQ(n, 0);
  // Differs from zero by far less than a usual tolerance and must still count as a change.
  p.SetValue(1e-7f);
  p.SetValue(1e-7f);
  EXPECT_EQ(n, 1);
  p.SetValue(nan);
  // NaN is unequal to itself, so a plain comparison would notify again here. The repeat has to
  // count as no change, which leaves n at 2.
  p.SetValue(nan);
  EXPECT_EQ(n, 2);
  EXPECT_TRUE(std::isnan(p.Value()));
  p.SetValue(1.0f);
  EXPECT_EQ(n, 3);
}

TEST(ReactiveProperty, ForceNotifySendsEqualValues) {
  ReactiveProperty<std::string> p("a");
  std::vector<std::string> seen;
  auto sub = p.Skip(1).Subscribe([&](const std::string& v) { seen.push_back(v); });
  // Equal to the current value, yet delivered; the plain SetValue after the two forced ones adds
  // nothing.
  p.SetValueAndForceNotify("a");
  p.SetValueAndForceNotify("a");
  p.SetValue("a");
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "a"}));
}

// A stored record: keeps the value somewhere else before subscribers hear of it.
class StoredInt : public ReactiveProperty<int> {
 public:
  // Keeps a reference, so the log has to outlive the property; the test declares it first for that
  // reason.
  StoredInt(int initial, std::vector<std::string>& log) : ReactiveProperty<int>(initial), log_(log) {}

 protected:
  void StoreValue(const int& v) override {
    // The base step runs first so that the property holds the new value by the time subscribers
    // read Value() in their handlers.
    ReactiveProperty<int>::StoreValue(v);
    log_.push_back("store " + std::to_string(v));
  }

 private:
  std::vector<std::string>& log_;
};

TEST(ReactiveProperty, StoreStepRunsBeforeNotificationAndOnlyOnChange) {
  std::vector<std::string> log;
  StoredInt p(3, log);
  auto sub = p.Subscribe([&](int v) { log.push_back("saw " + std::to_string(v) + " value " + std::to_string(p.Value())); });
  p.SetValue(3);
  p.SetValue(4);
  // Forcing skips the comparison but not the store step, so "store 4" is logged a second time
  // before the notification.
  p.SetValueAndForceNotify(4);
  EXPECT_EQ(log, (std::vector<std::string>{"saw 3 value 3", "store 4", "saw 4 value 4", "store 4", "saw 4 value 4"}));
}

TEST(ReactiveProperty, ReadOnlyViewFollowsAndSurvivesTheProperty) {
  ReadOnlyReactiveProperty<int> view;
  EXPECT_EQ(view.Value(), 0);  // unbound
  std::vector<int> seen;
  Subscription sub;
  {
    ReactiveProperty<int> p(1);
    // Rebinds the view that so far stood alone with a default value of 0.
    view = p.AsReadOnly();
    sub = view.Subscribe([&](int v) { seen.push_back(v); });
    p.SetValue(2);
    EXPECT_EQ(view.Value(), 2);
    EXPECT_TRUE(view.HasObservers());
  }
  // The end of the property ends its subscriptions, while the view still answers with the last
  // value, 2.
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_EQ(view.Value(), 2);
  // A subscriber arriving after the property is gone gets nothing, not even the remembered 2, so
  // seen does not grow.
  auto late = view.Subscribe([&](int v) { seen.push_back(v); });
  EXPECT_EQ(seen, (std::vector<int>{1, 2}));
}

TEST(ReactiveProperty, SubscriberMayDestroyThePropertyDuringNotification) {
  auto p = std::make_unique<ReactiveProperty<int>>(0);
  std::vector<int> seen;
  auto a = p->Skip(1).Subscribe([&](int v) {
    seen.push_back(v);
    // Destroys the property while its SetValue is still on the call stack. Delivery must stop
    // there: b, next in line, never records 101 and its handle reports itself disposed.
    p.reset();
  });
  auto b = p->Skip(1).Subscribe([&](int v) { seen.push_back(100 + v); });
  p->SetValue(1);
  EXPECT_EQ(p, nullptr);
  EXPECT_EQ(seen, (std::vector<int>{1}));
  EXPECT_TRUE(b.IsDisposed());
}

}  // namespace
}  // namespace engine

/*
 * Pushes values through a Subject or ReactiveProperty and compares what a subscriber recorded with
 * the expected list. Single-input operators share one table-driven body, which also checks
 * completion and whether the source still has an observer. Separate tests cover property sources,
 * disposal of a whole chain, CombineLatest and Merge. Delivery is synchronous, so expectations can
 * follow a push directly, with no clock involved. The handles are kept in locals because a
 * subscription ends with its handle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"

namespace engine {
namespace {

struct OpCase {
  // Becomes the suffix of the generated test name, so it must be unique in the table and made of
  // letters, digits and underscores.
  const char* name;
  std::function<Observable<int>(Observable<int>)> op;
  std::vector<int> input;
  std::vector<int> output;
  bool completes;  // before the input itself completes
};

// googletest finds this by argument-dependent lookup and prints the case name in a failure instead
// of the raw bytes of the struct.
void PrintTo(const OpCase& c, std::ostream* os) { *os << c.name; }

class Operators : public ::testing::TestWithParam<OpCase> {};

TEST_P(Operators, TransformTheStream) {
  const auto& c = GetParam();
  Subject<int> s;
  std::vector<int> out;
  bool done = false;
  auto sub = c.op(s.AsObservable()).Subscribe([&](int v) { out.push_back(v); }, [&] { done = true; });
  for (int v : c.input) s.OnNext(v);
  EXPECT_EQ(out, c.output);
  // Read before the source completes, so a true value here can only come from the operator ending
  // the stream itself, as Take(2) does after its second value.
  EXPECT_EQ(done, c.completes);
  // Take and First let go of their source once done.
  EXPECT_EQ(s.HasObservers(), !c.completes);
  // For cases that are still open this must pass through the operator and set done; for Take and
  // First it arrives after they have already finished.
  s.OnCompleted();
  EXPECT_TRUE(done);
}

// DistinctUntilChanged compares with the previous value alone, so the 1 after the 2s passes again.
// Merge subscribes to o twice, in argument order, so 1 yields 1 and -1 before 2 is pushed.
INSTANTIATE_TEST_SUITE_P(
    Table, Operators,
    ::testing::Values(
        OpCase{"Where", [](Observable<int> o) { return o.Where([](int v) { return v % 2 == 0; }); },
               {1, 2, 3, 4}, {2, 4}, false},
        OpCase{"Select", [](Observable<int> o) { return o.Select([](int v) { return v * 10; }); }, {1, 2}, {10, 20}, false},
        OpCase{"SelectToOtherType",
               [](Observable<int> o) {
                 // Changes the element type to string and back: 7 becomes "7!" with size 2, and 42
                 // becomes "42!" with size 3.
                 return o.Select([](int v) { return std::to_string(v) + "!"; }).Select([](const std::string& s) {
                   return static_cast<int>(s.size());
                 });
               },
               {7, 42}, {2, 3}, false},
        OpCase{"Skip", [](Observable<int> o) { return o.Skip(2); }, {1, 2, 3, 4}, {3, 4}, false},
        OpCase{"SkipZero", [](Observable<int> o) { return o.Skip(0); }, {1}, {1}, false},
        OpCase{"Take", [](Observable<int> o) { return o.Take(2); }, {1, 2, 3}, {1, 2}, true},
        OpCase{"TakeZero", [](Observable<int> o) { return o.Take(0); }, {1}, {}, true},
        OpCase{"First", [](Observable<int> o) { return o.First(); }, {5, 6}, {5}, true},
        OpCase{"FirstAfterWhere", [](Observable<int> o) { return o.Where([](int v) { return v > 5; }).First(); },
               {5, 6, 7}, {6}, true},
        OpCase{"DistinctUntilChanged", [](Observable<int> o) { return o.DistinctUntilChanged(); },
               {1, 1, 2, 2, 1, 3, 3}, {1, 2, 1, 3}, false},
        OpCase{"Merge", [](Observable<int> o) { return Merge(o, o.Select([](int v) { return -v; })); }, {1, 2},
               {1, -1, 2, -2}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Operators, FirstOfAPropertyIsItsCurrentValue) {
  ReactiveProperty<int> p(3);
  std::vector<int> seen;
  // The property sends 3 during Subscribe, which completes First at once. The handle is therefore
  // already disposed on return, and the later 4 has nobody to reach.
  auto sub = p.First().Subscribe([&](int v) { seen.push_back(v); });
  p.SetValue(4);
  EXPECT_EQ(seen, (std::vector<int>{3}));
  EXPECT_TRUE(sub.IsDisposed());
  EXPECT_FALSE(p.HasObservers());

  // Skip(1) swallows the current value 4 sent at subscription, so First waits for the next change
  // and takes 5; by the time 6 is set the chain has let go.
  auto next = p.Skip(1).First().Subscribe([&](int v) { seen.push_back(v); });
  p.SetValue(5);
  p.SetValue(6);
  EXPECT_EQ(seen, (std::vector<int>{3, 5}));
  EXPECT_FALSE(p.HasObservers());
}

TEST(Operators, DisposingTheChainEndsTheSource) {
  Subject<int> s;
  int n = 0;
  auto sub = s.Where([](int) { return true; }).Select([](int v) { return v; }).Skip(1).Subscribe([&](int) { ++n; });
  EXPECT_TRUE(s.HasObservers());
  // The handle belongs to the last link, yet disposing it must release Skip, Select and Where in
  // turn up to s, without waiting for another value.
  sub.Dispose();
  EXPECT_FALSE(s.HasObservers());
  s.OnNext(1);
  EXPECT_EQ(n, 0);
}

TEST(CombineLatest, WaitsForBothThenFollowsEitherInOrder) {
  Subject<int> a;
  Subject<std::string> b;
  std::vector<std::string> out;
  bool done = false;
  auto sub = CombineLatest(a, b, [](int x, const std::string& y) { return y + std::to_string(x); })
                 .Subscribe([&](const std::string& v) { out.push_back(v); }, [&] { done = true; });
  a.OnNext(1);
  // Replaces the 1 while b still has no value. Only the latest value of an input is kept, so "x"
  // later pairs with 2 and the 1 never shows up.
  a.OnNext(2);
  EXPECT_TRUE(out.empty());
  b.OnNext("x");
  a.OnNext(3);
  b.OnNext("y");
  EXPECT_EQ(out, (std::vector<std::string>{"x2", "x3", "y3"}));
  // A completed input keeps contributing its last value: "z" still combines with 3 to give "z3".
  // The combined stream completes when both inputs have.
  a.OnCompleted();
  b.OnNext("z");
  EXPECT_FALSE(done);
  b.OnCompleted();
  EXPECT_TRUE(done);
  EXPECT_EQ(out.back(), "z3");
}

TEST(CombineLatest, TwoPropertiesGiveOneValueAtSubscription) {
  ReactiveProperty<int> max(100);
  ReactiveProperty<int> current(0);
  std::vector<std::string> out;
  // Both properties send their value while being subscribed, but a result needs both, so a single
  // "0/100" comes out instead of two.
  auto sub = max.CombineLatest(current, [](int m, int c) { return std::to_string(c) + "/" + std::to_string(m); })
                 .Subscribe([&](const std::string& s) { out.push_back(s); });
  current.SetValue(5);
  max.SetValue(200);
  // current already holds 5, so the property stays silent and no second "5/200" follows.
  current.SetValue(5);
  EXPECT_EQ(out, (std::vector<std::string>{"0/100", "5/100", "5/200"}));
}

TEST(CombineLatest, OrOfSeveralFlags) {
  ReactiveProperty<bool> a(false), b(false), c(false);
  std::vector<bool> out;
  // The OR is false at first, true once b is set, still true while b or c holds, and false after
  // both are cleared. DistinctUntilChanged removes the repeats, leaving three values.
  auto sub = CombineLatestValuesAreAnyTrue({a, b, c}).DistinctUntilChanged().Subscribe([&](bool v) { out.push_back(v); });
  b.SetValue(true);
  c.SetValue(true);
  b.SetValue(false);
  c.SetValue(false);
  EXPECT_EQ(out, (std::vector<bool>{false, true, false}));

  // The pairwise chain the mark tree builds: combined = combined OR child.
  ReactiveProperty<bool> x(false), y(false);
  Observable<bool> combined = x.AsObservable();
  // The old combined stream becomes an input of the new one before the variable is overwritten, so
  // the step can be repeated for further flags.
  combined = combined.CombineLatest(y, [](bool p, bool q) { return p || q; });
  std::vector<bool> chain;
  auto sub2 = combined.Subscribe([&](bool v) { chain.push_back(v); });
  y.SetValue(true);
  x.SetValue(true);
  y.SetValue(false);
  // Without DistinctUntilChanged every change of an input emits, even if the OR stays the same:
  // the start, y on, x on, then y off while x is still true.
  EXPECT_EQ(chain, (std::vector<bool>{false, true, true, true}));
}

TEST(CombineLatest, UnitStreamsMerge) {
  Subject<int> snapped;
  Subject<void> returned;
  int n = 0;
  // AsUnitObservable drops the int so that both inputs have the same element type; the handler
  // then takes no argument.
  auto sub = Merge(snapped.AsUnitObservable(), returned).Subscribe([&] { ++n; });
  snapped.OnNext(3);
  returned.OnNext();
  EXPECT_EQ(n, 2);
}

}  // namespace
}  // namespace engine

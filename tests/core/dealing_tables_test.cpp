/*
 * Pins down what single dealing rules and conditions return for known tables, sets and boards.
 * Most tests build a rule by filling its fields, call Initialize with the fixture's environment,
 * fix or seed the random draws, and compare the ids from PullShapes. The condition tests call
 * Check directly on shapes from the catalogue. CapTest joins the two halves: its rule can draw
 * only a shape that does not fit, so the tests see what is dealt once redrawing is given up.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "dealing_support.h"
#include "core/shapes/conditions/AllSafe.h"
#include "core/shapes/conditions/LimitCount.h"
#include "core/shapes/conditions/PlaceAtLeastOne.h"
#include "core/shapes/factories/CombinationShapeFactory.h"
#include "core/shapes/factories/FixShapeFactory.h"
#include "core/shapes/factories/ImportedWeightFactory.h"
#include "core/shapes/factories/SingleLineFactory.h"
#include "core/shapes/factories/TripleShapeFactory.h"
#include "engine/assets/ContentError.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"

namespace {

using dealtest::DealTest;
using dealtest::Ids;
using dealtest::LineOf;
using dealtest::SetOf;
using zolt::ShapeCatalog;

// The reverse of Ids. It looks the shapes up in the catalogue, so it works only after
// DealTest::SetUp has loaded it.
std::vector<const zolt::Shape*> ShapesOf(std::vector<int> ids) {
  std::vector<const zolt::Shape*> out;
  for (int id : ids) out.push_back(ShapeCatalog::LoadById(id));
  return out;
}

TEST_F(DealTest, ImportedWeightsWalkTheTableOfTheRound) {
  zolt::ImportedWeightFactory rule;
  // Each row holds a range of rounds, both ends included, and one weight for each shape id named
  // in the header.
  rule._weightCsv = "from,to,1,2,3\n1,5,0,3,2\n6,10,1,1,1\n11,20,0,0,0\n";
  rule._shapes = {1, 2, 3};
  rule.Initialize(*env);
  // Rounds 1 to 5 have weights 0, 3, 2 and running sums 0, 3, 5. The first shape whose sum reaches
  // the draw wins: 0 gives shape 1, the draws 1 to 3 give shape 2, and 4 gives shape 3.
  ScriptInts({0, 1, 2, 3, 4});
  EXPECT_EQ(Ids(rule.PullShapes(5)), (std::vector<int>{1, 2, 2, 2, 3}));  // weight 0 still wins a = 0
  EXPECT_EQ(intRanges.front(), (std::pair{0, 5}));

  // Round 7 uses weights 1, 1, 1, so a draw of 2 stops at shape 2, where the running sum is 2.
  // Round 15 has only zero weights: the range is 0 to 0 and the first shape is dealt.
  struct Case {
    int round, a, id, sum;
  } cases[] = {{7, 2, 2, 3}, {15, 0, 1, 0}, {99, 0, 1, 0}, {0, 0, 1, 0}};  // no table: the last
  for (const Case& c : cases) {
    rounds.round.SetValue(c.round);
    // Without this, at(0) below would still show the range of the first deal.
    intRanges.clear();
    ScriptInts({c.a});
    EXPECT_EQ(Ids(rule.PullShapes(1)), (std::vector<int>{c.id})) << c.round;
    EXPECT_EQ(intRanges.at(0).second, c.sum) << c.round;
  }
  EXPECT_EQ(rule.WeightTables().size(), 3u);
}

// Needs no fixture, because BuildTables parses the text without an environment. Rows are counted
// from the first one below the header, and a column missing from the header is reported at row 1.
// A table with a header but no rows has no cell to blame, so its field is empty.
TEST(ImportedWeightTableTest, BadTablesNameTheTextAndTheCell) {
  struct Case {
    const char* csv;
    const char* field;
  } cases[] = {
      {"from,to,1,2\n1,5,1,1\n", "row 1, column \"3\""},
      {"from,to,1,2,3\n1,5,1,x,1\n", "row 1, column \"2\""},
      {"from,to,1,2,3\n1,5,1,1,1\n6,9,1,1.5,1\n", "row 2, column \"2\""},
      {"to,1,2,3\n5,1,1,1\n", "row 1, column \"from\""},
      {"from,to,1,2,3\n", ""},
  };
  for (const Case& c : cases) {
    zolt::ImportedWeightFactory rule;
    rule._weightCsv = c.csv;
    // This name is what the error gives as its file; the rule never opens it here, since the text
    // is already in _weightCsv.
    rule._weightCsvName = "content/dealing/t.csv";
    rule._shapes = {1, 2, 3};
    try {
      rule.BuildTables();
      ADD_FAILURE() << c.csv;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), "content/dealing/t.csv");
      EXPECT_EQ(e.field(), c.field) << c.csv;
    }
  }
}

TEST_F(DealTest, CombinationsLeaveNoShapeInItsPlace) {
  zolt::CombinationShapeFactory rule;
  rule._shapeSetCombinations = {{SetOf({1}), SetOf({2}), SetOf({3})}, {SetOf({4}), SetOf({5}), SetOf({6})}};
  rule.Initialize(*env);
  // A fixed seed makes the 200 deals repeatable, so whether all the expected orders turn up does
  // not vary from run to run.
  engine::Random::Global().Seed(11);
  std::set<std::vector<int>> seen;
  for (int i = 0; i < 200; ++i) {
    const std::vector<int> ids = Ids(rule.PullShapes(5));
    // The combination decides the number of shapes: three come back although five were asked for.
    ASSERT_EQ(ids.size(), 3u);
    seen.insert(ids);
  }
  // Only the two orders without a fixed point, for both combinations.
  EXPECT_EQ(seen, (std::set<std::vector<int>>{{2, 3, 1}, {3, 1, 2}, {5, 6, 4}, {6, 4, 5}}));
}

TEST_F(DealTest, TripleDealsThreeCopiesOfTheQueueHead) {
  zolt::TripleShapeFactory rule;
  rule._shapeLine = LineOf({0});
  // Replaces the one set that LineOf made, so the placeholder id 0 is never drawn. The line still
  // has a single set of weight 1.
  rule._shapeLine->shapeSets[0].shapeSet = SetOf({1, 2, 3, 4, 5, 6, 7});
  rule.Initialize(*env);
  // The set's draws walk its entries 1, 2, 3, ...; the line has one set.
  float next = 0.5f;
  // Tells the two kinds of draw apart by their upper bound: the line's total weight is 1, the
  // set's is 7. Set draws return 0.5, 1.5, 2.5 and so on, each in the middle of an entry and so
  // clear of the borders between them.
  zolt::ShapeRandom::SetSource([&](float, float hi) { return hi <= 1.0f ? 0.0f : next++; });
  std::vector<std::vector<const zolt::Shape*>> published;
  auto sub = rule.OnShapeQueueUpdated().Subscribe([&](const std::vector<const zolt::Shape*>& q) { published.push_back(q); });

  // The first pull needs four set draws: 1 is dealt three times, and 2, 3 and 4 stay queued.
  EXPECT_EQ(Ids(rule.PullShapes(2)), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(rule.GetQueue(), (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(rule.GetQueue(), (std::vector<int>{3, 4, 5}));
  // One update for each pull, sent with the queue as it stands after the head was taken and the
  // new shape added.
  ASSERT_EQ(published.size(), 2u);
  EXPECT_EQ(Ids(published[1]), (std::vector<int>{3, 4, 5}));

  const int override[] = {7, 12};
  rule.OverrideQueue(override);
  EXPECT_EQ(rule.GetQueue(), (std::vector<int>{7, 12}));
  EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>{7, 7, 7}));
  // A pull removes the head and adds one shape, here the sixth set draw, 5.5, which gives 6. A
  // queue overridden with two shapes therefore stays at two.
  EXPECT_EQ(rule.GetQueue(), (std::vector<int>{12, 6}));
  rule.Clear();
  EXPECT_TRUE(rule.GetQueue().empty());
  // Pulling from an empty queue fills it up again, so three shapes remain after the deal.
  rule.PullShapes(3);
  EXPECT_EQ(rule.GetQueue().size(), 3u);
}

// Accepts every draw and counts the calls, which shows whether the rule holding it consults its
// conditions.
struct CountChecks : zolt::FactoryCondition {
  bool Check(const std::vector<const zolt::Shape*>&, zolt::GameEnvironment&) override { return ++calls > 0; }
  int calls = 0;
};

TEST_F(DealTest, FixedSetsAtTheirRoundsElseTheFallback) {
  zolt::FixShapeFactory rule;
  // A fixed set is dealt whole, whatever count is asked for: four shapes at round 1 and one at
  // round 3, though each step pulls three.
  rule.fixedSets = {{1, {12, 1, 4, 5}}, {3, {2}}};
  auto fallback = std::make_shared<zolt::SingleLineFactory>();
  fallback->_line = LineOf({6});
  auto checks = std::make_shared<CountChecks>();
  fallback->conditions = {checks};
  rule.fallback = fallback;
  // Only the outer rule is initialized. It passes the environment on to its fallback, so the
  // fallback has to be assigned before this call.
  rule.Initialize(*env);
  MiddleDraws();

  struct Step {
    int round;
    std::vector<int> ids;
  } steps[] = {{1, {12, 1, 4, 5}}, {2, {6, 6, 6}}, {3, {2}}, {4, {6, 6, 6}}};
  for (const Step& s : steps) {
    rounds.round.SetValue(s.round);
    EXPECT_EQ(Ids(rule.PullShapes(3)), s.ids) << s.round;
  }
  EXPECT_EQ(fallback->Environment(), env);
  EXPECT_GT(checks->calls, 0);  // the fallback applies its own conditions
}

TEST_F(DealTest, SingleLineDealsThree) {
  zolt::SingleLineFactory rule;
  rule._line = LineOf({4});
  rule.Initialize(*env);
  // Asks for one shape and still gets three.
  EXPECT_EQ(Ids(rule.PullShapes(1)), (std::vector<int>{4, 4, 4}));
}

TEST_F(DealTest, FitConditions) {
  // A full board with two free cells side by side: the single block and the
  // horizontal domino fit, nothing else does.
  for (int y = 0; y < 10; ++y) board.FillRow(y, y == 0 ? std::vector<int>{0, 1} : std::vector<int>{});
  zolt::PlaceAtLeastOne one;
  zolt::AllSafe all;
  // For an empty list the two conditions differ: no shape fits, so PlaceAtLeastOne fails, while no
  // shape is left without a place, so AllSafe passes.
  struct Case {
    std::vector<int> ids;
    bool atLeastOne, allSafe;
  } cases[] = {{{}, false, true}, {{1, 2}, true, true}, {{1, 35}, true, false}, {{3, 35}, false, false}};
  for (const Case& c : cases) {
    EXPECT_EQ(one.Check(ShapesOf(c.ids), *env), c.atLeastOne) << c.ids.size();
    EXPECT_EQ(all.Check(ShapesOf(c.ids), *env), c.allSafe) << c.ids.size();
  }
}

TEST_F(DealTest, LimitCountCapsTheGroup) {
  // The matches between group and set are added up and may equal the limit but not pass it. Two 5s
  // in the set count as 2 against a limit of 1, and a limit of 0 passes when nothing matches.
  struct Case {
    std::vector<int> group;
    int limit;
    std::vector<int> set;
    bool pass;
  } cases[] = {
      {{5, 7}, 1, {5, 7, 2}, false}, {{5, 7}, 1, {5, 2, 3}, true}, {{5, 7}, 1, {5, 5, 2}, false},
      {{5, 7}, 2, {5, 7, 2}, true},  {{5, 5}, 1, {5, 2, 3}, false},  // listed twice counts twice
      {{5, 7}, 0, {1, 2, 3}, true},
  };
  for (const Case& c : cases) {
    zolt::LimitCount limit(c.group, c.limit);
    EXPECT_EQ(limit.Check(ShapesOf(c.set), *env), c.pass);
  }
}

class CapTest : public DealTest {
 protected:
  // Draws only the 3 x 3 square, which never fits the boards below.
  void SetUp() override {
    // Must run first, because it creates the environment that Initialize takes and loads the
    // catalogue.
    DealTest::SetUp();
    rule._line = LineOf({35});
    rule.Initialize(*env);
  }
  zolt::SingleLineFactory rule;
};

TEST_F(CapTest, AfterTheCapDealsShapesThatFitAndPassTheConditions) {
  for (int y = 0; y < 10; ++y) board.FillRow(y, y == 0 ? std::vector<int>{0, 1} : std::vector<int>{});
  // The line holds only shape 35, so the ids expected here come from outside it. In the last case
  // the limit allows shape 1 once, and the other two places go to shape 2, which also fits.
  struct Case {
    std::vector<std::shared_ptr<zolt::FactoryCondition>> conditions;
    std::vector<int> ids;
  } cases[] = {
      {{std::make_shared<zolt::PlaceAtLeastOne>()}, {1, 1, 1}},
      {{std::make_shared<zolt::AllSafe>()}, {1, 1, 1}},
      {{std::make_shared<zolt::AllSafe>(), std::make_shared<zolt::LimitCount>(std::vector<int>{1}, 1)}, {1, 2, 2}},
  };
  for (const Case& c : cases) {
    rule.conditions = c.conditions;
    // A new capture for each case, so the expected single warning belongs to this deal alone.
    engine::LogCapture log;
    EXPECT_EQ(Ids(rule.PullShapes(3)), c.ids);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 1);
    EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "Dealing shapes that fit."));
  }
}

TEST_F(CapTest, WhenNothingFitsTheLastDrawIsDealtAfterTheCap) {
  // No free cell is left, so there is no fitting shape to switch to and the rejected draw itself
  // is dealt.
  for (int y = 0; y < 10; ++y) board.FillRow(y);
  rule.conditions = {std::make_shared<zolt::PlaceAtLeastOne>()};
  engine::LogCapture log;
  EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>{35, 35, 35}));
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Warning, "Dealing the last one."));
  // The next deal starts counting afresh and still ends.
  EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>{35, 35, 35}));
}

}  // namespace

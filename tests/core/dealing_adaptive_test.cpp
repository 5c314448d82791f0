/*
 * Tests the rules that choose the next shapes from the number of blocks, the score, the round and
 * the player's records. Each sub-rule, line or set is given its own shape id, so the id that is
 * dealt, or the factory name that is announced, tells which branch was taken. The fixtures extend
 * DealTest, set its blocks, score and rounds, and then pull shapes through the rule under test.
 * Several rules remember earlier deals, so the order of the steps within a test matters.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "dealing_support.h"
#include "core/records/HighScoreManager.h"
#include "core/records/IScoreAverageSource.h"
#include "core/records/PlayerMasteryManager.h"
#include "core/shapes/factories/NormalShapeFactory.h"
#include "core/shapes/factories/RangeShapeFactory.h"
#include "core/shapes/factories/ScoreSetShapeFactory.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "engine/settings/SettingsStore.h"

namespace {

using dealtest::DealTest;
using dealtest::Ids;
using dealtest::LineOf;
using dealtest::SetOf;

// Deals `count` copies of one catalogue shape.
class TagRule : public zolt::ShapeFactory {
 public:
  explicit TagRule(int id) : id_(id) {}

 protected:
  std::vector<const zolt::Shape*> PullShapesImpl(int count) override {
    // Repeats one catalogue pointer count times, so the id alone identifies the rule that dealt.
    return std::vector<const zolt::Shape*>(static_cast<size_t>(count), zolt::ShapeCatalog::LoadById(id_));
  }

 private:
  int id_;
};

struct Average : zolt::IScoreAverageSource {
  float ScoreAverage() const override { return value; }
  // Comparisons such as >= with NaN are false, so a rule that needs a minimum average can't pass
  // until a test sets a number.
  float value = std::numeric_limits<float>::quiet_NaN();
};

// Refuses the sets that hold a given shape.
struct RefuseShape : zolt::FactoryCondition {
  explicit RefuseShape(int id) : id(id) {}
  // A single matching shape is enough to turn down the whole set.
  bool Check(const std::vector<const zolt::Shape*>& shapes, zolt::GameEnvironment&) override {
    for (const zolt::Shape* s : shapes)
      if (s->Id() == id) return false;
    return true;
  }
  int id;
};

// Sets the records through Load, the way a saved game would, rather than by playing up to them.
std::unique_ptr<zolt::HighScoreManager> BestScores(int global, int defaultGlobal = 0) {
  auto m = std::make_unique<zolt::HighScoreManager>();
  Korvi::Save::SaveDict data{{"global", int32_t{global}}, {"default_global", int32_t{defaultGlobal}}};
  m->Load(&data);
  return m;
}

class ZoltRuleTest : public DealTest {
 protected:
  void SetUp() override {
    // Runs first because the base fixture prepares env, which Initialize needs below.
    DealTest::SetUp();
    rule._boosterFactory = std::make_shared<TagRule>(1);
    rule._ordinaryFactory = std::make_shared<TagRule>(2);
    rule._killerFactory = std::make_shared<TagRule>(3);
    rule._semiKillerFactory = std::make_shared<TagRule>(4);
    rule._statisticsManager = &average;
    // The rule keeps a raw pointer, so a test that replaces best has to set this again.
    rule._highScoreManager = best.get();
    rule.Initialize(*env);
    // The signal is static and shared by all instances of the rule. The subscription is kept in
    // the last member, so it ends before the list it writes to is destroyed.
    sub = zolt::ShapeFactory_ZoltComplete::OnNewShapesPulled().Subscribe(
        [this](const zolt::ShapeFactoryPullData& d) { dealt.push_back(d.factoryName); });
  }
  std::string Deal(int blockCount, int defaultScore) {
    blocks.count = blockCount;
    score.defaultScore = defaultScore;
    dealt.clear();
    rule.PullShapes(3);
    // A deal may announce more than one name when a set is refused; the last is the one that was
    // accepted.
    return dealt.empty() ? "" : dealt.back();
  }

  zolt::ShapeFactory_ZoltComplete rule;
  Average average;
  std::unique_ptr<zolt::HighScoreManager> best = BestScores(5000, 0);
  std::vector<std::string> dealt;
  engine::Subscription sub;
};

// The steps share one rule, so each depends on those before it. Scores 2100 and 2300 both fall in
// bucket 4 (score / 500), so the killer isn't dealt twice, while 2500 opens bucket 5. At 3000 the
// bucket changes with only 64 blocks and nothing is used up, which leaves both rules ready for
// 3100 and 3200. By 3300 both are spent, until 3500 opens bucket 7.
TEST_F(ZoltRuleTest, ChoosesTheSubRuleByBlocksScoreAndBuckets) {
  average.value = 2000.0f;
  struct Step {
    int blocks, score;
    const char* rule;
  } steps[] = {
      {20, 5000, "booster"},  // nearly empty board, whatever the score
      {21, 100, "normal"},
      {66, 2100, "killer"},
      {66, 2300, "normal"},  // same bucket of 500
      {66, 2500, "killer"},  // a new bucket re-arms it
      {64, 3000, "normal"},  // a new bucket, but too few blocks for either
      {70, 3100, "killer"},  // re-armed by the bucket of 3000, and it comes first
      {70, 3200, "semi_killer"},
      {70, 3300, "normal"},  // both used in this bucket
      {70, 3500, "killer"},
  };
  for (const Step& s : steps) EXPECT_EQ(Deal(s.blocks, s.score), s.rule) << s.blocks << " blocks, score " << s.score;
}

// The first case meets all the needs at a score too low for the killer. Each later case spoils
// just one of them: the average, the 70 blocks or the score.
TEST_F(ZoltRuleTest, SemiKillerNeedsTheAverageAndACrowdedBoard) {
  struct Case {
    float average;
    int blocks, score;
    const char* rule;
  } cases[] = {
      {2000.0f, 70, 1600, "semi_killer"},
      {1999.9f, 70, 1600, "normal"},
      {std::numeric_limits<float>::quiet_NaN(), 70, 1600, "normal"},  // no counted game
      {2000.0f, 69, 1600, "normal"},
      {2000.0f, 70, 1499, "normal"},
  };
  for (const Case& c : cases) {
    // Clears the used flags and the last score; without it the first case would keep the
    // semi-killer from later ones in the same bucket.
    rule.OnEnvironmentReset();
    average.value = c.average;
    EXPECT_EQ(Deal(c.blocks, c.score), c.rule) << c.average << " " << c.blocks << " " << c.score;
  }
}

TEST_F(ZoltRuleTest, KillerWaitsForTheBestDefaultScoreOrComesEarly) {
  // A best default score of 3000 holds the killer back. A score of 2100 with 66 blocks gave it in
  // the earlier test, where that record was 0.
  best = BestScores(9000, 3000);
  rule._highScoreManager = best.get();
  EXPECT_EQ(Deal(66, 2100), "normal");
  EXPECT_EQ(Deal(66, 2999), "normal");
  EXPECT_EQ(Deal(66, 3000), "killer");

  rule.OnEnvironmentReset();
  rule._earlyKillerSet = true;  // from 400, in buckets of 200 below 1000
  // The early setting overrides the wait for 3000. 400 / 200 and 599 / 200 both give bucket 2, so
  // the second deal is normal, and 600 opens bucket 3.
  EXPECT_EQ(Deal(66, 399), "normal");
  EXPECT_EQ(Deal(66, 400), "killer");
  EXPECT_EQ(Deal(66, 599), "normal");
  EXPECT_EQ(Deal(66, 600), "killer");
}

TEST_F(ZoltRuleTest, ARefusedSetIsDealtAgainWithTheFlagsAlreadySet) {
  rule.conditions = {std::make_shared<RefuseShape>(3)};  // the killer's
  blocks.count = 66;
  score.defaultScore = 2100;
  dealt.clear();
  // The killer marks itself used before the condition sees its set. The repeated pull therefore
  // passes it over and takes the normal rule's shape 2; if the flag were set only on acceptance,
  // the killer would be picked again. Both attempts are announced.
  EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>{2, 2, 2}));
  EXPECT_EQ(dealt, (std::vector<std::string>{"killer", "normal"}));
}

TEST_F(ZoltRuleTest, PullDataCarriesTheShapesAndTheRound) {
  rounds.round.SetValue(7);
  zolt::ShapeFactoryPullData last;
  // A second listener beside the fixture's own, because that one keeps just the name.
  auto s = zolt::ShapeFactory_ZoltComplete::OnNewShapesPulled().Subscribe(
      [&](const zolt::ShapeFactoryPullData& d) { last = d; });
  Deal(10, 0);
  EXPECT_EQ(last.factoryName, "booster");
  EXPECT_EQ(Ids(last.shapes), (std::vector<int>{1, 1, 1}));
  EXPECT_EQ(last.round, 7);
}

TEST_F(ZoltRuleTest, SavesLoadsAndResetsItsRecord) {
  Deal(66, 2100);
  EXPECT_EQ(rule.Key(), "complete_zolt_factory");
  const Korvi::Save::SaveDict saved = rule.GetSaveData();
  EXPECT_EQ(saved.GetBool("killer_invoked"), true);
  EXPECT_EQ(saved.GetBool("semikiller_invoked"), false);
  EXPECT_EQ(saved.GetInt32("last_loaded_score"), 2100);

  // Loaded without Initialize, so the record can be restored before the rule has an environment.
  zolt::ShapeFactory_ZoltComplete other;
  other.Load(&saved);
  EXPECT_TRUE(other.KillerInvoked());
  EXPECT_FALSE(other.SemiKillerInvoked());
  EXPECT_EQ(other.LastLoadedScore(), 2100);

  // Older files may hold other number types; they convert.
  Korvi::Save::SaveDict loose{{"killer_invoked", int32_t{0}}, {"semikiller_invoked", int32_t{1}},
                              {"last_loaded_score", int16_t{700}}};
  other.Load(&loose);
  EXPECT_FALSE(other.KillerInvoked());
  EXPECT_TRUE(other.SemiKillerInvoked());
  EXPECT_EQ(other.LastLoadedScore(), 700);

  // Lacks semikiller_invoked. The score of 5 must not show up after the throw, so the keys have to
  // be read before the score is stored.
  Korvi::Save::SaveDict missing{{"killer_invoked", true}, {"last_loaded_score", int32_t{5}}};
  EXPECT_THROW(other.Load(&missing), zolt::KeyNotFoundException);
  EXPECT_EQ(other.LastLoadedScore(), 700);  // a failed load changes nothing

  rule.OnEnvironmentReset();
  EXPECT_FALSE(rule.KillerInvoked());
  EXPECT_FALSE(rule.SemiKillerInvoked());
  EXPECT_EQ(rule.LastLoadedScore(), 0);
}

TEST_F(ZoltRuleTest, TheRegistryListsItsRecordUnderTheFactory) {
  env->Register<zolt::ShapeFactory>(rule);
  bool found = false;
  // Looks for the record by key among the children, since the rule was registered under its base
  // type.
  for (auto* child : env->GetChildren()) found = found || child->Key() == "complete_zolt_factory";
  EXPECT_TRUE(found);
}

// Lines of one shape each: superEasy 1, easy 2, medium 3, base 4-6, expert 7-8.
class NormalRuleTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    rule._superEasyLine = LineOf({1});
    rule._easyLine = LineOf({2});
    rule._mediumLine = LineOf({3});
    rule._baseLines = {LineOf({4}), LineOf({5}), LineOf({6})};
    rule._expertLines = {LineOf({7}), LineOf({8})};
    // Four expert-plus lines of five sets; line j, set k deals 10 + 5j + k.
    for (int j = 0; j < 4; ++j) {
      auto line = std::make_shared<zolt::ShapeFactoryLine>();
      // Only the first set of each line has weight, so the plain draw from line j gives 10 + 5j:
      // 10, 15, 20 or 25.
      for (int k = 0; k < 5; ++k) line->shapeSets.push_back({k == 0 ? 1 : 0, SetOf({10 + 5 * j + k})});
      rule._expertPlusLines.push_back(line);
    }
    rule._highScoreManager = best.get();
    rule._playerMasteryManager = &mastery;
    MiddleDraws();
  }
  void Level(int level) {
    // Written before Initialize, so the level is in place when the mastery manager starts up.
    engine::Settings::SetInt("player_mastery_level", level);
    mastery.Initialize();
  }
  int DealAt(int round, int currentScore) {
    rounds.round.SetValue(round);
    score.current.SetValue(currentScore);
    // Asks for a single shape, whose id names the line it came from.
    return rule.PullShapes(1).at(0)->Id();
  }

  zolt::NormalShapeFactory rule;
  // Puts the best-score thresholds at 80000 and above, far beyond the scores used here, so that
  // step stays out of the way unless a test lowers the record.
  std::unique_ptr<zolt::HighScoreManager> best = BestScores(100000);
  zolt::PlayerMasteryManager mastery;
};

// A line is given when the step from prev to cur passes a threshold. For 5000 these are 4000 and
// 4100 for medium, 4500 and 4600 for easy: 4050 to 4150 passes 4100, while 4001 to 4099 passes
// none. A best of 800 has 640 and 720, both super easy. Exactly 1000 already follows the upper
// scheme, with 800 and 900.
TEST_F(NormalRuleTest, BestScoreStepGivesTheEasierLinesAsTheScorePassesThresholds) {
  struct Case {
    int best, prev, cur;
    int line;  // 1 super easy, 2 easy, 3 medium, 0 none
  } cases[] = {
      {5000, 3999, 4001, 3}, {5000, 4499, 4501, 2}, {5000, 4550, 4610, 2},  // 0.9 x 5000 + 100
      {5000, 4001, 4099, 0}, {5000, 4050, 4150, 3},                          // 0.8 x 5000 + 100
      {5000, 4950, 5100, 0},                                                 // past every threshold
      {800, 600, 700, 1},    {800, 700, 730, 1},   {800, 730, 790, 0},       // below 1000: 640 and 720
      {1000, 799, 801, 3},   {1000, 899, 901, 2},
  };
  for (const Case& c : cases) {
    // Returns null when no threshold was passed, and the caller then goes on to the mastery
    // tables. The comparison is by pointer, so it must be the very line of the rule.
    zolt::ShapeFactoryLine* got = rule.GetHighScoreRevision(c.prev, c.cur, c.best);
    zolt::ShapeFactoryLine* want = c.line == 1   ? rule._superEasyLine.get()
                                   : c.line == 2 ? rule._easyLine.get()
                                   : c.line == 3 ? rule._mediumLine.get()
                                                 : nullptr;
    EXPECT_EQ(got, want) << c.best << ": " << c.prev << " -> " << c.cur;
  }
}

TEST_F(NormalRuleTest, DealsFromTheBestScoreLineThenRemembersTheScore) {
  best = BestScores(5000);
  rule._highScoreManager = best.get();
  // The record and the level are both set before Initialize, after which HighScore() gives 5000.
  Level(3);
  rule.Initialize(*env);
  EXPECT_EQ(rule.HighScore(), 5000);
  EXPECT_EQ(DealAt(1, 3999), 15);  // expert plus by mastery
  EXPECT_EQ(DealAt(2, 4001), 3);   // passed 4000: medium
  EXPECT_EQ(DealAt(3, 4001), 25);  // nothing passed since the last deal
  EXPECT_EQ(DealAt(4, 4501), 2);   // passed 4500: easy
}

TEST_F(NormalRuleTest, MasteryTablesPickTheLineByScore) {
  struct Case {
    int level, score, id;
  } cases[] = {
      // base 4, expert 7 and expert plus 15 at round 1
      {0, 100, 2}, {0, 500, 3}, {0, 1000, 4}, {0, 2500, 7}, {0, 3500, 15},
      {1, 100, 3}, {1, 699, 3}, {1, 700, 4},  {1, 2000, 7}, {1, 3000, 15},
      {2, 100, 3}, {2, 300, 4}, {2, 2500, 7}, {3, 0, 4},    {3, 1999, 4},
      {3, 2000, 7}, {3, 3000, 15}, {5, 100, 4},  // above 3: level 3's table
  };
  // Initialising for each case starts it from a fresh check point and score, so no earlier deal
  // affects it. Pairs such as 699 and 700 pin the exact score at which the line changes.
  for (const Case& c : cases) {
    Level(c.level);
    rule.Initialize(*env);
    EXPECT_EQ(DealAt(1, c.score), c.id) << "level " << c.level << ", score " << c.score;
  }
}

TEST_F(NormalRuleTest, RoundOffsetWalksTheLinesAndGrowsTheReinforcement) {
  Level(3);
  rule.Initialize(*env);
  // Base lines by offset / 10, capped at the last.
  for (auto [round, id] : {std::pair{1, 4}, {9, 4}, {10, 5}, {19, 5}, {20, 6}, {95, 6}})
    EXPECT_EQ(DealAt(round, 1000), id) << round;
  // Expert plus: line offset mod 4; sets 4 and 5 gain 1000 per 40 rounds, so the
  // middle draw moves from the first set to the fourth once offset reaches 40.
  for (auto [round, id] : {std::pair{1, 15}, {2, 20}, {39, 25}, {40, 13}, {41, 18}, {80, 13}})
    EXPECT_EQ(DealAt(round, 3500), id) << round;
  EXPECT_EQ(zolt::NormalShapeFactory::ExpertPlusReinforcement(39, 4), 0);
  EXPECT_EQ(zolt::NormalShapeFactory::ExpertPlusReinforcement(40, 4), 1000);
  EXPECT_EQ(zolt::NormalShapeFactory::ExpertPlusReinforcement(80, 4), 2000);
  // No table holds 0, so the check point stays where initialisation put it.
  EXPECT_EQ(rule.GetCheckPoint().score, 0);
  EXPECT_EQ(rule.GetCheckPoint().round, 0);
}

class RangeRuleTest : public DealTest {
 protected:
  void SetUp() override {
    DealTest::SetUp();
    // Four adjoining ranges cover rounds 1 to 20; both ends belong to the range.
    rule.lineRanges = {{1, 5, LineOf({1})}, {6, 10, LineOf({2})}, {11, 15, LineOf({3})}, {16, 20, LineOf({4})}};
    rule._boosterSet = SetOf({35});
    rule.Initialize(*env);
    MiddleDraws();
  }
  zolt::RangeShapeFactory rule;
};

// Past round 20 the index runs 3, 2, 1 and starts over, so the first range never returns. Round
// 100 is 79 after 21, and 79 mod 3 = 1 gives index 2, the same as round 22.
TEST_F(RangeRuleTest, RoundsPastTheRangesCycleThroughTheLastThree) {
  for (auto [round, index] : {std::pair{1, 0}, {5, 0}, {6, 1}, {20, 3}, {21, 3}, {22, 2}, {23, 1}, {24, 3}, {100, 2}})
    EXPECT_EQ(rule.GetLine(round), rule.lineRanges[static_cast<size_t>(index)].line.get()) << round;
}

TEST_F(RangeRuleTest, NearlyEmptyBoardGetsTheBoosterSet) {
  rounds.round.SetValue(7);
  // With 20 blocks the booster set wins over the round; one block more and round 7 takes the line
  // for 6 to 10, which deals shape 2.
  blocks.count = 20;
  EXPECT_EQ(Ids(rule.PullShapes(2)), (std::vector<int>{35, 35}));
  blocks.count = 21;
  EXPECT_EQ(Ids(rule.PullShapes(2)), (std::vector<int>{2, 2}));
}

TEST_F(DealTest, ScoreSetRuleEasesNearTheBestScore) {
  zolt::ScoreSetShapeFactory rule;
  rule.lineRanges = {{1, 5, LineOf({1})}, {6, 10, LineOf({2})}, {11, 15, LineOf({3})}};
  rule._easySet = SetOf({10});
  rule._superEasySet = SetOf({11});
  auto best = BestScores(5000);
  rule._highScoreManager = best.get();
  rule.Initialize(*env);
  MiddleDraws();
  blocks.count = 0;  // no booster step
  rounds.round.SetValue(2);
  struct Step {
    // The steps share the last score, so their order matters. Going from 3999 to 4001 passes 0.8 x
    // 5000 and deals the easy set; 4499 to 4501 passes 0.9 x 5000 and deals the super easy one.
    // Reaching 4100 or 4600 changes nothing here, unlike in the normal rule, and round 2 falls
    // back to shape 1.
    int score, id;
  } steps[] = {{3999, 1}, {4001, 10}, {4100, 1}, {4499, 1}, {4501, 11}, {4600, 1}};
  for (const Step& s : steps) {
    score.current.SetValue(s.score);
    // All three shapes must come from the same set, not just the first.
    EXPECT_EQ(Ids(rule.PullShapes(3)), (std::vector<int>(3, s.id))) << s.score;
  }
}

}  // namespace

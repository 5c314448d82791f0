/*
 * Checks the dealing rules from both sides: rules read from the content must deal at many rounds,
 * and small faulty documents must be refused with an exact location. The first test runs on the
 * DealTest fixture, whose round, score and block stubs it changes between deals. The second passes
 * JSON texts through LoadTexts, which loads sets, then lines, then rules, and compares the file
 * and field of the ContentError it catches. It ends by loading a sound variant, so the refusals
 * can't come from a loader that rejects everything.
 */
#include <gtest/gtest.h>

#include <string>

#include "dealing_support.h"
#include "core/records/HighScoreManager.h"
#include "core/shapes/factories/DealingLibrary.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"

namespace {

using dealtest::DealTest;
using engine::ContentLoader;

// One rule object serves all rounds of its sweep, so whatever it keeps between deals is carried
// along as the round and the block count change.
TEST_F(DealTest, AuthoredRulesLoadAndDeal) {
  zolt::HighScoreManager best;
  zolt::DealingLibrary library = zolt::DealingLibrary::LoadFromContent({&best, nullptr, nullptr});
  auto normal = std::dynamic_pointer_cast<zolt::ShapeFactory_ZoltComplete>(library.Rule("normal"));
  // Fails the test at once if the rule is absent or of another type, since the cast gives null in
  // both cases.
  ASSERT_TRUE(normal);
  for (const char* name : {"normal", "number", "timer", "triple"}) {
    std::shared_ptr<zolt::ShapeFactory> rule = library.Rule(name);
    ASSERT_TRUE(rule) << name;
    // Initialize hands the rule the environment with the stub services, so it has to come before
    // the first PullShapes.
    rule->Initialize(*env);
    // Visits rounds 1, 8, 15 and so on up to 120, which is 1 + 17 * 7. With three block counts
    // that makes 54 deals for each rule.
    for (int round = 1; round <= 120; round += 7)
      for (int blockCount : {0, 50, 80}) {
        rounds.round.SetValue(round);
        blocks.count = blockCount;
        // Keeps the current score above the default by ten points a round: at round 8 they are 320
        // and 240.
        score.current.SetValue(round * 40);
        score.defaultScore = round * 30;
        for (const zolt::Shape* s : rule->PullShapes(3)) EXPECT_NE(s, nullptr) << name << " round " << round;
      }
  }
}

// Loads the three documents from texts; the one that is not named takes a small
// valid default.
zolt::DealingLibrary LoadTexts(const std::string& sets, const std::string& lines, const std::string& rules) {
  // The order follows the references: a line names sets, and a rule names lines. The paths given
  // to ParseJson are labels for error reports here, as the text itself comes from the arguments.
  zolt::DealingLibrary library;
  library.LoadSets(ContentLoader::ParseJson(sets, "content/dealing/sets.json"));
  library.LoadLines(ContentLoader::ParseJson(lines, "content/dealing/lines.json"));
  library.LoadRules(ContentLoader::ParseJson(rules, "content/dealing/rules.json"), {});
  return library;
}

// Each case spoils one entry and expects the path to that entry, with array positions counted from
// zero.
TEST_F(DealTest, ContentFaultsNameTheFileAndTheEntry) {
  const std::string sets = R"({"sets": {"a": [{"shape": 1, "weight": 2}], "b": [{"shape": 2, "weight": 1}]}})";
  // The two lines differ in length on purpose: expertPlusLines refuses "l", which has one set, and
  // accepts "five", which has five.
  const std::string lines = R"({"lines": {"l": [{"set": "a", "weight": 1}],
      "five": [{"set": "a", "weight": 1}, {"set": "a", "weight": 1}, {"set": "a", "weight": 1},
               {"set": "b", "weight": 1}, {"set": "b", "weight": 1}]}})";
  auto rules = [](const std::string& body) { return std::string(R"({"rules": {)") + body + "}}"; };
  // A complete rule without a trailing comma, so it can stand alone or be appended after another
  // rule whose text ends in a comma.
  const std::string single = R"("s": {"type": "SingleLineFactory", "line": "l"})";
  const std::string normalLines = R"("superEasyLine": "l", "easyLine": "l", "mediumLine": "l",
      "baseLines": ["l"], "expertLines": ["l"])";

  // The fallback cases cover loops. A rule that falls back to itself is reported at its own field.
  // When f leads to g and g leads back to f, the error is placed where the loop closes, at
  // rules.g.fallback.
  struct Case {
    std::string sets, lines, rules;
    const char* file;
    const char* field;
  } cases[] = {
      {R"({"sets": {"a": [{"shape": 99, "weight": 1}]}})", lines, rules(single), "sets.json", "sets.a[0].shape"},
      {R"({"sets": {"a": []}})", lines, rules(single), "sets.json", "sets.a"},
      {R"({"sets": {"a": [{"shape": 1, "weight": -1}]}})", lines, rules(single), "sets.json", "sets.a[0].weight"},
      {sets, R"({"lines": {"l": [{"set": "nope", "weight": 1}]}})", rules(single), "lines.json", "lines.l[0].set"},
      {sets, lines, rules(R"("s": {"type": "SingleLineFactory", "line": "x"})"), "rules.json", "rules.s.line"},
      {sets, lines, rules(R"("s": {"type": "Wobbly"})"), "rules.json", "rules.s.type"},
      {sets, lines, rules(R"("s": {"type": "SingleLineFactory", "line": "l", "lines": 1})"), "rules.json",
       "rules.s.lines"},
      {sets, lines, rules(R"("f": {"type": "FixShapeFactory", "fallback": "f"})"), "rules.json", "rules.f.fallback"},
      {sets, lines, rules(R"("f": {"type": "FixShapeFactory", "fallback": "g"},
                             "g": {"type": "FixShapeFactory", "fallback": "f"})"),
       "rules.json", "rules.g.fallback"},
      {sets, lines, rules(R"("f": {"type": "FixShapeFactory", "fallback": "s",
                             "fixedSets": [{"round": 1, "shapes": [1, 77]}]}, )" + single),
       "rules.json", "rules.f.fixedSets[0].shapes[1]"},
      {sets, lines, rules(R"("z": {"type": "ShapeFactory_ZoltComplete", "booster": "s", "ordinary": "s",
                             "killer": "s", "semiKiller": "nobody"}, )" + single),
       "rules.json", "rules.z.semiKiller"},
      {sets, lines, rules(R"("z": {"type": "ShapeFactory_ZoltComplete", "booster": "s", "ordinary": "s",
                             "killer": "s", "semiKiller": "s", "killerSetRepeat": 0}, )" + single),
       "rules.json", "rules.z.killerSetRepeat"},
      {sets, lines, rules(R"("n": {"type": "NormalShapeFactory", )" + normalLines + R"(, "expertPlusLines": ["l"]})"),
       "rules.json", "rules.n.expertPlusLines[0]"},
      {sets, lines, rules(R"("r": {"type": "RangeShapeFactory", "boosterSet": "a",
                             "lineRanges": [{"from": 1, "to": 2, "line": "l"}, {"from": 3, "to": 4, "line": "l"}]})"),
       "rules.json", "rules.r.lineRanges"},
      {sets, lines, rules(R"("c": {"type": "CombinationShapeFactory", "shapeSetCombinations": []})"), "rules.json",
       "rules.c.shapeSetCombinations"},
      {sets, lines, rules(R"("i": {"type": "ImportedWeightFactory", "weightCsv": "dealing/none.csv", "shapes": [1]})"),
       "rules.json", "rules.i.weightCsv"},
      {sets, lines, rules(R"("s": {"type": "SingleLineFactory", "line": "l",
                             "conditions": [{"type": "LimitCount", "shapesToLimit": [0]}]})"),
       "rules.json", "rules.s.conditions[0].shapesToLimit[0]"},
  };
  for (const Case& c : cases) {
    try {
      LoadTexts(c.sets, c.lines, c.rules);
      // Reached only when loading did not throw, so a fault that slips through is reported by its
      // field and the remaining cases still run.
      ADD_FAILURE() << "loaded: " << c.field;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ(e.file(), std::string("content/dealing/") + c.file) << e.what();
      EXPECT_EQ(e.field(), c.field) << e.what();
    }
  }

  // The same documents with the faults taken out load.
  zolt::DealingLibrary ok =
      LoadTexts(sets, lines,
                rules(R"("n": {"type": "NormalShapeFactory", )" + normalLines + R"(, "expertPlusLines": ["five"],
                         "conditions": [{"type": "PlaceAtLeastOne"}, {"type": "LimitCount", "shapesToLimit": [1]}]},
                         "f": {"type": "FixShapeFactory", "fallback": "n", "fixedSets": [{"round": 1, "shapes": [1]}]})"));
  // The text lists n before f, but the names are expected in alphabetical order. Rule f also shows
  // that a fallback may name another rule of the same document.
  EXPECT_EQ(ok.RuleNames(), (std::vector<std::string>{"f", "n"}));
  EXPECT_EQ(ok.Rule("n")->conditions.size(), 2u);
}

}  // namespace

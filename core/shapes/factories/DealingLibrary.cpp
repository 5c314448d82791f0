/*
 * Builds the dealing rules from three JSON documents and keeps them by name. Sets load first, then
 * lines that point to sets, then rules that point to both and to other rules, since each reference
 * is resolved at once and a missing name fails at the node that holds it. The shape catalogue must
 * be filled beforehand, as shape ids are checked against it. Rules are built depth first and
 * stored, so a set, line or rule named in several places is one shared object.
 */
#include "core/shapes/factories/DealingLibrary.h"

#include <fmt/format.h>

#include <algorithm>

#include "core/shapes/ShapeCatalog.h"
#include "core/shapes/conditions/AllSafe.h"
#include "core/shapes/conditions/LimitCount.h"
#include "core/shapes/conditions/PlaceAtLeastOne.h"
#include "core/shapes/factories/CombinationShapeFactory.h"
#include "core/shapes/factories/FixShapeFactory.h"
#include "core/shapes/factories/ImportedWeightFactory.h"
#include "core/shapes/factories/NormalShapeFactory.h"
#include "core/shapes/factories/RangeShapeFactory.h"
#include "core/shapes/factories/ScoreSetShapeFactory.h"
#include "core/shapes/factories/ShapeFactory_ZoltComplete.h"
#include "core/shapes/factories/SingleLineFactory.h"
#include "core/shapes/factories/TripleShapeFactory.h"
#include "engine/assets/ContentLoader.h"

namespace zolt {

using engine::ContentNode;

namespace {

// A typo in a field name would silently leave a default in place.
void CheckFields(const ContentNode& node, std::initializer_list<const char*> allowed) {
  for (const std::string& key : node.Keys())
    if (std::find_if(allowed.begin(), allowed.end(), [&](const char* a) { return key == a; }) == allowed.end())
      node[key].Fail("unknown field");
}

// Weighted draws need an entry to pick, so an empty list is refused at load rather than met during
// a deal.
std::vector<ContentNode> NonEmptyArray(const ContentNode& node) {
  std::vector<ContentNode> items = node.Elements();
  if (items.empty()) node.Fail("must not be empty");
  return items;
}

int ShapeId(const ContentNode& node) {
  const int id = node.AsInt();
  // An unknown id would otherwise show up only as a null shape when drawn.
  if (!ShapeCatalog::LoadById(id)) node.Fail(fmt::format("shape {0} is not in the catalogue", id));
  return id;
}

int NonNegative(const ContentNode& node) {
  const int v = node.AsInt();
  // A negative weight would make the running sum of WeightedWalk fall. Zero is let through: as a
  // limitCount it bans the listed shapes outright.
  if (v < 0) node.Fail("must not be negative");
  return v;
}

int Positive(const ContentNode& node) {
  const int v = node.AsInt();
  if (v <= 0) node.Fail("must be positive");
  return v;
}

std::vector<std::shared_ptr<FactoryCondition>> Conditions(const ContentNode& rule) {
  std::vector<std::shared_ptr<FactoryCondition>> out;
  auto list = rule.Find("conditions");
  // Conditions are optional; with none, PullShapes accepts its first draw.
  if (!list) return out;
  for (const ContentNode& c : list->Elements()) {
    const std::string type = c["type"].AsString();
    if (type == "PlaceAtLeastOne") {
      CheckFields(c, {"type"});
      out.push_back(std::make_shared<PlaceAtLeastOne>());
    } else if (type == "AllSafe") {
      CheckFields(c, {"type"});
      out.push_back(std::make_shared<AllSafe>());
    } else if (type == "LimitCount") {
      CheckFields(c, {"type", "shapesToLimit", "limitCount"});
      auto limit = std::make_shared<LimitCount>();
      for (const ContentNode& id : NonEmptyArray(c["shapesToLimit"])) limit->shapesToLimit.push_back(ShapeId(id));
      // Without limitCount the condition keeps its default of 1.
      if (auto n = c.Find("limitCount")) limit->_limitCount = NonNegative(*n);
      out.push_back(limit);
    } else {
      c["type"].Fail(fmt::format("unknown condition type \"{0}\"", type));
    }
  }
  return out;
}

}  // namespace

DealingLibrary DealingLibrary::LoadFromContent(const DealingRecords& records, const std::string& folder) {
  DealingLibrary library;
  library.LoadSets(engine::ContentLoader::LoadJson(folder + "/" + kSetsFile));
  library.LoadLines(engine::ContentLoader::LoadJson(folder + "/" + kLinesFile));
  library.LoadRules(engine::ContentLoader::LoadJson(folder + "/" + kRulesFile), records);
  return library;
}

void DealingLibrary::LoadSets(const ContentNode& doc) {
  CheckFields(doc, {"sets"});
  const ContentNode sets = doc["sets"];
  for (const std::string& name : sets.Keys()) {
    auto set = std::make_shared<ShapeSet>();
    for (const ContentNode& e : NonEmptyArray(sets[name])) {
      CheckFields(e, {"shape", "weight"});
      // Weight goes first, as WeightedShape declares it: shape 4 with weight 10 becomes {10, 4}.
      // Both are ints, so swapping them would still compile.
      set->shapes.push_back({NonNegative(e["weight"]), ShapeId(e["shape"])});
    }
    sets_[name] = std::move(set);
  }
}

void DealingLibrary::LoadLines(const ContentNode& doc) {
  CheckFields(doc, {"lines"});
  const ContentNode lines = doc["lines"];
  for (const std::string& name : lines.Keys()) {
    auto line = std::make_shared<ShapeFactoryLine>();
    for (const ContentNode& e : NonEmptyArray(lines[name])) {
      CheckFields(e, {"set", "weight"});
      // Ownership is shared: two lines naming the same set draw from one object with one cached
      // weight sum.
      line->shapeSets.push_back({NonNegative(e["weight"]), SetRef(e["set"])});
    }
    lines_[name] = std::move(line);
  }
}

void DealingLibrary::LoadRules(const ContentNode& doc, const DealingRecords& records) {
  CheckFields(doc, {"rules"});
  const ContentNode rules = doc["rules"];
  // Borrowed for this call only: RuleRef reads the local node through it, so rule references can't
  // be resolved once the call is over.
  rulesDoc_ = &rules;
  // Stored before building, because MakeRule hands these managers to the rules as it makes them.
  records_ = records;
  // A build that failed part way leaves its names here, and a later call would take them for
  // cycles.
  building_.clear();
  // File order is free: a rule may already have been built because an earlier one referred to it.
  for (const std::string& name : rules.Keys()) BuildRule(rules, name, rules[name]);
  rulesDoc_ = nullptr;
}

std::shared_ptr<ShapeFactory> DealingLibrary::BuildRule(const ContentNode& rules, const std::string& name,
                                                        const ContentNode& referencedAt) {
  // A finished rule is shared by all who name it, together with its environment and loaded round.
  // A name already built is not built again, even by a later LoadRules.
  if (auto it = rules_.find(name); it != rules_.end()) return it->second;
  if (!rules.Has(name)) referencedAt.Fail(fmt::format("unknown rule \"{0}\"", name));
  // A rule that reaches itself would initialise and deal forever.
  if (!building_.insert(name).second) referencedAt.Fail(fmt::format("rule \"{0}\" refers back to itself", name));
  // May come back into BuildRule through RuleRef. With a -> b -> a, building_ holds a and b when a
  // is asked for again, so the insert above fails.
  std::shared_ptr<ShapeFactory> rule = MakeRule(rules[name]);
  building_.erase(name);
  // Stored only once its own references are resolved, so rules_ never hands out a half-made rule.
  rules_[name] = rule;
  return rule;
}

std::shared_ptr<ShapeSet> DealingLibrary::SetRef(const ContentNode& node) const {
  const std::string name = node.AsString();
  auto it = sets_.find(name);
  if (it == sets_.end()) node.Fail(fmt::format("unknown shape set \"{0}\"", name));
  return it->second;
}

std::shared_ptr<ShapeFactoryLine> DealingLibrary::LineRef(const ContentNode& node) const {
  const std::string name = node.AsString();
  auto it = lines_.find(name);
  if (it == lines_.end()) node.Fail(fmt::format("unknown line \"{0}\"", name));
  return it->second;
}

std::shared_ptr<ShapeFactory> DealingLibrary::RuleRef(const ContentNode& node) {
  // The node gives the name and is also where an unknown or circular reference is reported.
  return BuildRule(*rulesDoc_, node.AsString(), node);
}

// Picks the concrete rule by the type field. Each branch lists the fields it accepts, resolves its
// references and fills the rule in; the conditions are common to all types and attached at the
// end. A new type needs its own branch, whose field list must include "type" and "conditions".
std::shared_ptr<ShapeFactory> DealingLibrary::MakeRule(const ContentNode& r) {
  const std::string type = r["type"].AsString();
  std::shared_ptr<ShapeFactory> made;

  auto lineRanges = [&](const ContentNode& node) {
    std::vector<LineRange> ranges;
    for (const ContentNode& e : NonEmptyArray(node)) {
      CheckFields(e, {"from", "to", "line"});
      ranges.push_back({e["from"].AsInt(), e["to"].AsInt(), LineRef(e["line"])});
    }
    if (ranges.size() < 3) node.Fail("needs at least three ranges");
    return ranges;
  };
  auto lineList = [&](const ContentNode& node, size_t minSets) {
    std::vector<std::shared_ptr<ShapeFactoryLine>> lines;
    for (const ContentNode& e : NonEmptyArray(node)) {
      lines.push_back(LineRef(e));
      // LoadLines already ensures one set per line, so only a higher minimum can fail here.
      if (lines.back()->shapeSets.size() < minSets)
        e.Fail(fmt::format("the line needs at least {0} shape sets", minSets));
    }
    return lines;
  };

  if (type == "ShapeFactory_ZoltComplete") {
    CheckFields(r, {"type", "conditions", "booster", "ordinary", "killer", "semiKiller", "startBoosterTill",
                    "killerSetFrom", "killerSetRepeat", "semiKillerSetAverageScore", "semiKillerSetFrom",
                    "semiKillerSetRepeat", "earlyKillerSet"});
    auto z = std::make_shared<ShapeFactory_ZoltComplete>();
    z->_boosterFactory = RuleRef(r["booster"]);
    z->_ordinaryFactory = RuleRef(r["ordinary"]);
    z->_killerFactory = RuleRef(r["killer"]);
    z->_semiKillerFactory = RuleRef(r["semiKiller"]);
    // Passing the member as the fallback keeps the default in the rule's class when the field is
    // absent.
    z->_startBoosterTill = r.GetInt("startBoosterTill", z->_startBoosterTill);
    z->_killerSetFrom = r.GetInt("killerSetFrom", z->_killerSetFrom);
    // The repeat values must be above 0, unlike the plain GetInt fields; an absent one keeps its
    // default unchecked.
    if (auto n = r.Find("killerSetRepeat")) z->_killerSetRepeat = Positive(*n);
    z->_semiKillerSetAverageScore = r.GetInt("semiKillerSetAverageScore", z->_semiKillerSetAverageScore);
    z->_semiKillerSetFrom = r.GetInt("semiKillerSetFrom", z->_semiKillerSetFrom);
    if (auto n = r.Find("semiKillerSetRepeat")) z->_semiKillerSetRepeat = Positive(*n);
    z->_earlyKillerSet = r.GetBool("earlyKillerSet", z->_earlyKillerSet);
    z->_highScoreManager = records_.highScoreManager;
    z->_statisticsManager = records_.statisticsManager;
    made = z;
  } else if (type == "NormalShapeFactory") {
    CheckFields(r, {"type", "conditions", "superEasyLine", "easyLine", "mediumLine", "baseLines", "expertLines",
                    "expertPlusLines"});
    auto n = std::make_shared<NormalShapeFactory>();
    n->_superEasyLine = LineRef(r["superEasyLine"]);
    n->_easyLine = LineRef(r["easyLine"]);
    n->_mediumLine = LineRef(r["mediumLine"]);
    n->_baseLines = lineList(r["baseLines"], 1);
    n->_expertLines = lineList(r["expertLines"], 1);
    // The reinforcement goes to the fourth and fifth sets.
    n->_expertPlusLines = lineList(r["expertPlusLines"], 5);
    n->_highScoreManager = records_.highScoreManager;
    n->_playerMasteryManager = records_.playerMasteryManager;
    made = n;
  } else if (type == "RangeShapeFactory") {
    CheckFields(r, {"type", "conditions", "lineRanges", "boosterSet"});
    auto g = std::make_shared<RangeShapeFactory>();
    g->lineRanges = lineRanges(r["lineRanges"]);
    g->_boosterSet = SetRef(r["boosterSet"]);
    made = g;
  } else if (type == "ScoreSetShapeFactory") {
    CheckFields(r, {"type", "conditions", "lineRanges", "superEasySet", "easySet"});
    auto g = std::make_shared<ScoreSetShapeFactory>();
    g->lineRanges = lineRanges(r["lineRanges"]);
    g->_superEasySet = SetRef(r["superEasySet"]);
    g->_easySet = SetRef(r["easySet"]);
    g->_highScoreManager = records_.highScoreManager;
    made = g;
  } else if (type == "ImportedWeightFactory") {
    CheckFields(r, {"type", "conditions", "weightCsv", "shapes"});
    auto w = std::make_shared<ImportedWeightFactory>();
    for (const ContentNode& id : NonEmptyArray(r["shapes"])) w->_shapes.push_back(ShapeId(id));
    const std::string csv = r["weightCsv"].AsString();
    // Asked before reading, so that the failure points at the weightCsv field.
    if (!engine::ContentLoader::Exists(csv)) r["weightCsv"].Fail(fmt::format("no file \"{0}\"", csv));
    // The path is used as written, not joined to the folder of the dealing files.
    w->_weightCsv = engine::ContentLoader::ReadText(csv);
    w->_weightCsvName = engine::ContentLoader::DisplayName(csv);
    // Runs last, once the shapes, the text and the display name are in place, so a bad table stops
    // the load rather than a deal.
    w->BuildTables();  // its faults name the table file
    made = w;
  } else if (type == "CombinationShapeFactory") {
    CheckFields(r, {"type", "conditions", "shapeSetCombinations"});
    auto c = std::make_shared<CombinationShapeFactory>();
    for (const ContentNode& e : NonEmptyArray(r["shapeSetCombinations"])) {
      CheckFields(e, {"shapeSet0", "shapeSet1", "shapeSet2"});
      // The order follows the fields of ShapeSetCombination. One set may fill several slots; it is
      // then drawn from once for each.
      c->_shapeSetCombinations.push_back({SetRef(e["shapeSet0"]), SetRef(e["shapeSet1"]), SetRef(e["shapeSet2"])});
    }
    made = c;
  } else if (type == "TripleShapeFactory") {
    CheckFields(r, {"type", "conditions", "shapeLine"});
    auto t = std::make_shared<TripleShapeFactory>();
    t->_shapeLine = LineRef(r["shapeLine"]);
    made = t;
  } else if (type == "FixShapeFactory") {
    CheckFields(r, {"type", "conditions", "fixedSets", "fallback"});
    auto f = std::make_shared<FixShapeFactory>();
    // With no fixedSets the rule holds just its fallback.
    if (auto sets = r.Find("fixedSets"))
      for (const ContentNode& e : sets->Elements()) {
        CheckFields(e, {"round", "shapes"});
        FixedSet fixed{e["round"].AsInt(), {}};
        for (const ContentNode& id : NonEmptyArray(e["shapes"])) fixed.shapes.push_back(ShapeId(id));
        f->fixedSets.push_back(std::move(fixed));
      }
    f->fallback = RuleRef(r["fallback"]);
    made = f;
  } else if (type == "SingleLineFactory") {
    CheckFields(r, {"type", "conditions", "line"});
    auto s = std::make_shared<SingleLineFactory>();
    s->_line = LineRef(r["line"]);
    made = s;
  } else {
    // made is still null on this path, so the lines below rely on Fail not returning.
    r["type"].Fail(fmt::format("unknown rule type \"{0}\"", type));
  }
  // Each rule gets condition objects of its own; those of a rule it refers to are built with that
  // rule and not merged in.
  made->conditions = Conditions(r);
  return made;
}

std::shared_ptr<ShapeFactory> DealingLibrary::Rule(const std::string& name) const {
  auto it = rules_.find(name);
  // An unknown name yields null here, while a reference met during loading fails.
  return it == rules_.end() ? nullptr : it->second;
}

std::shared_ptr<ShapeFactoryLine> DealingLibrary::Line(const std::string& name) const {
  auto it = lines_.find(name);
  return it == lines_.end() ? nullptr : it->second;
}

std::shared_ptr<ShapeSet> DealingLibrary::Set(const std::string& name) const {
  auto it = sets_.find(name);
  return it == sets_.end() ? nullptr : it->second;
}

std::vector<std::string> DealingLibrary::RuleNames() const {
  std::vector<std::string> names;
  // Rules used only as parts of another are listed too.
  for (const auto& [name, rule] : rules_) names.push_back(name);
  return names;
}

}  // namespace zolt

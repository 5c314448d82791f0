#pragma once
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "core/shapes/ShapeFactory.h"
#include "core/shapes/ShapeFactoryLine.h"
#include "core/shapes/ShapeSet.h"
#include "engine/assets/ContentNode.h"

namespace zolt {

class HighScoreManager;
class PlayerMasteryManager;
class IScoreAverageSource;

// The app-wide records the rules read; they must outlive the library.
struct DealingRecords {
  const HighScoreManager* highScoreManager = nullptr;
  const PlayerMasteryManager* playerMasteryManager = nullptr;
  // Null: the rules read the registered average source.
  const IScoreAverageSource* statisticsManager = nullptr;
};

// The dealing content of the game: the weighted shape sets, the lines of sets and
// the rules built from them, read from sets.json, lines.json and rules.json of one
// content folder. Every reference (shape ids against the catalogue, set, line and
// rule names, the weight tables) is checked while loading; a fault throws
// engine::ContentError naming the file and the entry. Load the shape catalogue first.
class DealingLibrary {
 public:
  static constexpr const char* kSetsFile = "sets.json";
  static constexpr const char* kLinesFile = "lines.json";
  static constexpr const char* kRulesFile = "rules.json";

  // Reads <folder>/sets.json, lines.json and rules.json under the content folder.
  static DealingLibrary LoadFromContent(const DealingRecords& records = {}, const std::string& folder = "dealing");

  // The same from parsed documents, in this order (tests, tools).
  void LoadSets(const engine::ContentNode& doc);
  void LoadLines(const engine::ContentNode& doc);
  void LoadRules(const engine::ContentNode& doc, const DealingRecords& records);

  // Null when no entry has the name.
  std::shared_ptr<ShapeFactory> Rule(const std::string& name) const;
  std::shared_ptr<ShapeFactoryLine> Line(const std::string& name) const;
  std::shared_ptr<ShapeSet> Set(const std::string& name) const;
  std::vector<std::string> RuleNames() const;

 private:
  std::shared_ptr<ShapeFactory> BuildRule(const engine::ContentNode& rules, const std::string& name,
                                          const engine::ContentNode& referencedAt);
  std::shared_ptr<ShapeFactory> MakeRule(const engine::ContentNode& rule);
  std::shared_ptr<ShapeSet> SetRef(const engine::ContentNode& node) const;
  std::shared_ptr<ShapeFactoryLine> LineRef(const engine::ContentNode& node) const;
  std::shared_ptr<ShapeFactory> RuleRef(const engine::ContentNode& node);

  std::map<std::string, std::shared_ptr<ShapeSet>> sets_;
  std::map<std::string, std::shared_ptr<ShapeFactoryLine>> lines_;
  std::map<std::string, std::shared_ptr<ShapeFactory>> rules_;

  // While rules load: the rules document, the rules being built (to refuse cycles)
  // and the records handed to them.
  const engine::ContentNode* rulesDoc_ = nullptr;
  std::set<std::string> building_;
  DealingRecords records_;
};

}  // namespace zolt

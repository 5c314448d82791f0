#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/gameflow/GameTemplate.h"
#include "engine/assets/ContentNode.h"

namespace zolt {

class DealingLibrary;

// The game templates, read from templates.json of a content folder:
//   {"templates": [{"gameMode": "Normal", "index": 0, "shapeFactory": "normal",
//     "targetScore": 0, "targetStar": 0, "boardSize": [10, 10],
//     "customMap": [{"coords": [x, y], "themeIndex": 0, "count": 0,
//                    "isStar": false, "isCounterBlock": false}],
//     "shapePresets": [[id, id, id]]}]}
// Every entry is checked while loading (mode name, unique mode and index, the rule
// in the dealing library, shape ids in the catalogue, map cells on the board and
// unique, no negative target, a positive target score for Number templates); a fault throws
// engine::ContentError naming the file and the field. Load the shape catalogue
// and the dealing library first.
class GameTemplateLibrary {
 public:
  static constexpr const char* kFile = "templates/templates.json";

  static GameTemplateLibrary LoadFromContent(const DealingLibrary& dealing, const std::string& file = kFile);
  void Load(const engine::ContentNode& doc, const DealingLibrary& dealing);

  // Null when no template has that mode and index.
  const GameTemplate* Find(GameMode mode, int index) const;
  const std::vector<std::shared_ptr<const GameTemplate>>& All() const { return templates_; }

 private:
  std::vector<std::shared_ptr<const GameTemplate>> templates_;
};

}  // namespace zolt

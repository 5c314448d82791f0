#pragma once
#include <memory>
#include <string>
#include <vector>

#include "core/board/CellSaveData.h"
#include "core/shapes/ScriptableShape.h"
#include "engine/core/Math.h"

namespace zolt {

// One step of a tutorial play pipeline. The pipeline decides what a step does by
// its kind; the kinds below carry what each needs.
class TutorialSnippet {
 public:
  virtual ~TutorialSnippet() = default;
  int tutorialId = 0;        // reported by the pipeline's done event
  std::string tutorialName;  // the script's name for the step (shown in content errors)
};

// Lays a preset board out.
class LoadMap : public TutorialSnippet {
 public:
  CustomMap map;
};

// Plays lines of the scripted conversation, by their ids in the conversation table.
class ShowConversation : public TutorialSnippet {
 public:
  std::vector<int> conversationIds;
};

// Deals one to three given shapes and forces each onto its cell.
class LoadShapes : public TutorialSnippet {
 public:
  struct ShapePlaceData {
    ScriptableShape shape;
    engine::Vec2Int position;  // the cell for the shape's pivot (column x, row y)
  };
  std::vector<ShapePlaceData> shapePlaceDatas;
};

// Deals the first three shapes freely.
class FreeShapes : public TutorialSnippet {
 public:
  std::vector<ScriptableShape> shapes;
};

// Emphasises a tray slot (0 to 2) on the tutorial overlay.
class EmphasizeContainer : public TutorialSnippet {
 public:
  int container = 0;
};

// Waits until the whole tray has been placed.
class PlaceAll : public TutorialSnippet {};

// Resets score and level to a fresh game.
class InitializeScore : public TutorialSnippet {};

using TutorialSnippets = std::vector<std::shared_ptr<const TutorialSnippet>>;

}  // namespace zolt

#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/board/CellSaveData.h"
#include "core/events/GameMode.h"
#include "engine/core/Math.h"

namespace zolt {

class ShapeFactory;

// The set-up of one kind of game. Templates are content kept for the whole run;
// their dealing rules are the dealing library's shared rules.
struct GameTemplate {
  // One preset tray: three catalogue shape ids.
  struct ShapePreset {
    int shape0 = 0;
    int shape1 = 0;
    int shape2 = 0;
  };

  GameMode gameMode = GameMode::Normal;
  int index = 0;
  CustomMap customMap;
  std::shared_ptr<ShapeFactory> shapeFactory;
  int targetScore = 0;  // 0 or less: none
  int targetStar = 0;
  std::vector<ShapePreset> shapePresets;
  engine::Vec2Int boardSize{10, 10};
};

// "normal", "number", ... (the mode's name in lower case).
std::string GameModeName(GameMode mode);
std::optional<GameMode> ParseGameMode(const std::string& name);

}  // namespace zolt

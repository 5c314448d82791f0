#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/board/CellSaveData.h"
#include "engine/assets/ContentNode.h"

namespace zolt {

// Boards and tray sets a tester plays through, an asset of the presets bundle:
//   {"mapData": [[{"coords": [x, y], "themeIndex": 0}, ...], ...],
//    "shapeSetData": [{"shapes": [id, ...], "colorIndices": [0, ...]}, ...]}
struct TestingPreset {
  struct ShapeSetData {
    std::vector<int> shapes;        // shape ids of the catalogue
    std::vector<int> colorIndices;  // may be shorter than shapes
  };
  static constexpr int kBoardSize = 10;
  static constexpr int kMaxColorIndex = 4;

  std::vector<CustomMap> mapData;
  std::vector<ShapeSetData> shapeSetData;

  // Downloaded data: every cell on the board and once, every shape id known to
  // knownShape, colours in range; a ContentError naming the bundle and the field.
  static TestingPreset Load(const engine::ContentNode& asset, const std::function<bool(int)>& knownShape);
};

}  // namespace zolt

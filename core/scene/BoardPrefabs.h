#pragma once
#include "engine/scene/GameObject.h"

namespace zolt {

class Equipment;

// The scene templates of the board view and the tray, drawn with the equipped
// skin (equipment may be null: plain sprites).
struct BoardPrefabs {
  // Side of a tray slot, in the shape's own units (its tray scale shrinks it).
  static constexpr float kSlotSize = 5;
  static constexpr float kTrayScale = 0.7f;

  static engine::Prefab Block(const Equipment* equipment);
  static engine::Prefab Cell(const Equipment* equipment);
  static engine::Prefab ShapeObject(const Equipment* equipment);
  static engine::Prefab Marker();
};

}  // namespace zolt

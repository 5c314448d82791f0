#pragma once
#include <cstddef>
#include <memory>

#include "engine/audio/AudioClip.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"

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

  // The default skin, equipped for the whole run as the app's equipment is; a skin
  // that fails to load leaves plain sprites (logged).
  static const Equipment* DefaultEquipment();
  // An effect clip on the SFX group.
  static Korvi::AudioClipObject Sfx(std::shared_ptr<const engine::AudioClip> clip);
  // A flat rectangle behind the board or the whole scene.
  static void Backdrop(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Color color,
                       const char* layer);
  // Blocks of the catalogue's largest shape (the block pool's starting size).
  static size_t LargestShapeBlocks();
};

}  // namespace zolt

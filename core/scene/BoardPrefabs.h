#pragma once
#include <cstddef>
#include <memory>

#include <string>
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Camera;
}

namespace zolt {

class Equipment;
class GameBoardObject;
class BackgroundAdapter;
class BlockManager;
class ShapeManager;
class ShapeObjectPanel;
class ShapePlacingHandler;
class ShapePlacerInput;
class GameBoardBufferVisualizer;
class ProgressMonitor;
class UniquePlaceIndicator;
class ShapePlaceIndicator;

// The camera, the board, the block and shape pools, the tray, the placing input
// and the hint markers, as every board scene lays them out. Wiring them together
// is the caller's (a game loader or the playground), in its own order.
struct BoardRig {
  engine::Camera* camera = nullptr;
  GameBoardObject* board = nullptr;
  BlockManager* blocks = nullptr;
  ShapeManager* shapes = nullptr;
  ShapeObjectPanel* tray = nullptr;
  ShapePlacingHandler* handler = nullptr;
  ShapePlacerInput* input = nullptr;
  GameBoardBufferVisualizer* visualizer = nullptr;
  ProgressMonitor* monitor = nullptr;
  UniquePlaceIndicator* uniqueIndicator = nullptr;
  ShapePlaceIndicator* indicator = nullptr;
  // The skin background's link to the board; its trophy source is set by the level display.
  BackgroundAdapter* backgroundAdapter = nullptr;
};

// The scene templates of the board view and the tray, drawn with the equipped
// skin (equipment may be null: plain sprites).
struct BoardPrefabs {
  // Side of a tray slot, in the shape's own units (its tray scale shrinks it).
  static constexpr float kSlotSize = 5;
  static constexpr float kTrayScale = 0.7f;
  // Layout of a board scene, in world units: the camera shows 20 units from the
  // bottom to the top of the portrait canvas.
  static constexpr float kCameraSize = 10;
  static constexpr float kBoardY = 2.5f;
  static constexpr float kTrayY = -6.5f;
  static constexpr float kSlotSpacing = 3.7f;

  // Builds the rig under root (board size from GameBoard::ROW and COL).
  static BoardRig BuildRig(engine::GameObject& root, const Equipment* equipment);

  static engine::Prefab Block(const Equipment* equipment);
  static engine::Prefab Cell(const Equipment* equipment);
  static engine::Prefab ShapeObject(const Equipment* equipment);
  static engine::Prefab Marker();

  // The default skin, equipped for the whole run as the app's equipment is; a skin
  // that fails to load leaves plain sprites (logged).
  static const Equipment* DefaultEquipment();
  // An effect clip on the SFX group.
  // A sound definition of content/audio/clips.json (silent, with an error logged,
  // when it cannot be loaded).
  static Korvi::AudioClipObject Sound(const std::string& id);
  // A flat rectangle behind the board or the whole scene.
  static void Backdrop(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Color color,
                       const char* layer);
  // Blocks of the catalogue's largest shape (the block pool's starting size).
  static size_t LargestShapeBlocks();
};

}  // namespace zolt

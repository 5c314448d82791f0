#pragma once
#include "engine/core/Math.h"

namespace engine {
class Camera;
class Transform;
}  // namespace engine

namespace zolt {

// Converts between world positions, board cells and viewport points for a board
// centred on a transform.
class GameBoardPositionCoordinator {
 public:
  GameBoardPositionCoordinator(engine::Transform& board, engine::Vec2 cellSize, engine::Camera* camera)
      : _gameBoardTransform(&board), _cellSize(cellSize), _camera(camera) {}

  // The cell under a world point, truncating toward zero from the top-left corner;
  // (-1, -1) off the board.
  engine::Vec2Int WorldToCell(engine::Vec2 world, int rows, int cols) const;
  // Ratio (0, 0) is the centre of the bottom-left cell, (1, 1) of the top-right one.
  engine::Vec2 RatioToWorld(engine::Vec2 ratio, int rows, int cols) const;
  engine::Vec2 RatioToViewport(engine::Vec2 ratio, int rows, int cols) const;

 private:
  engine::Transform* _gameBoardTransform;
  engine::Vec2 _cellSize;
  engine::Camera* _camera;
};

}  // namespace zolt

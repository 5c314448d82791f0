/*
 * Maps points between world space and a board grid whose middle lies on the board transform,
 * reading that transform's position afresh on each call.
 */
#include "core/board/GameBoardPositionCoordinator.h"

#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

namespace zolt {

engine::Vec2Int GameBoardPositionCoordinator::WorldToCell(engine::Vec2 world, int rows, int cols) const {
  const engine::Vec2 centre = _gameBoardTransform->position().xy();
  const engine::Vec2 corner{centre.x - _cellSize.x * static_cast<float>(cols) * 0.5f,
                            centre.y + _cellSize.y * static_cast<float>(rows) * 0.5f};
  const engine::Vec2 d = world - corner;
  // Columns count rightwards and rows downwards from the top, hence the minus on d.y. For 8x8
  // cells of size 1 centred on 0 the corner is (-4, 4), so world (0.5, 0.5) gives d = (4.5, -3.5)
  // and cell (4, 3).
  const int x = static_cast<int>(d.x / _cellSize.x);  // truncation toward zero
  const int y = static_cast<int>(-d.y / _cellSize.y);
  if (x < 0 || x >= cols || y < 0 || y >= rows) return {-1, -1};
  return {x, y};
}

engine::Vec2 GameBoardPositionCoordinator::RatioToWorld(engine::Vec2 ratio, int rows, int cols) const {
  const engine::Vec2 centre = _gameBoardTransform->position().xy();
  const engine::Vec2 r = ratio - engine::Vec2{0.5f, 0.5f};
  // The ratio spans cell centres, not edges, hence cols - 1: with 8 columns of width 1, ratio 0
  // gives -0.5 * 7 = -3.5, the middle of the first column.
  return {r.x * static_cast<float>(cols - 1) * _cellSize.x + centre.x,
          r.y * static_cast<float>(rows - 1) * _cellSize.y + centre.y};
}

engine::Vec2 GameBoardPositionCoordinator::RatioToViewport(engine::Vec2 ratio, int rows, int cols) const {
  const engine::Vec2 w = RatioToWorld(ratio, rows, cols);
  if (!_camera) return w;
  return _camera->WorldToViewportPoint(engine::Vec3(w)).xy();
}

}  // namespace zolt

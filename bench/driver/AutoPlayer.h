#pragma once
// Scripted play of a Normal game scene on the headless backend: drags a tray shape
// to a cell where it fits, chosen by a fixed rule, the way a finger would.
#include <algorithm>
#include <optional>

#include "core/board/BlockCell.h"
#include "core/board/GameBoardObject.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/placing/ShapePlaceChecker.h"
#include "core/placing/ShapePlacerInput.h"
#include "core/scene/NormalGameScene.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"

namespace driver {

struct Move {
  zolt::ShapeObject* shape = nullptr;
  engine::Vec2Int cell;
};

// The rule: the tray slot and cell that fill the most lines, ties to the first slot
// and the first cell in row order.
inline std::optional<Move> ChooseMove(const zolt::NormalGameScene::Parts& p) {
  const zolt::ShapePlaceChecker& checker = p.input->GetShapePlaceChecker();
  const zolt::GameBoard& board = p.board->Board();
  std::optional<Move> best;
  int bestScore = -1;
  for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded()) {
    if (!s || !s->Interactable) continue;
    const zolt::Shape& shape = s->GetShape();
    for (int y = 0; y < board.Rows(); ++y)
      for (int x = 0; x < board.Cols(); ++x) {
        if (!checker.CheckShapeOnPivot(shape, {x, y})) continue;
        int score = 0;
        // Lines this placement would complete.
        for (int row = 0; row < board.Rows(); ++row) {
          bool full = true;
          for (int col = 0; col < board.Cols() && full; ++col) {
            bool filled = board.GetBlockCell({col, row})->IsFilled();
            for (auto c : shape.BlockCoords()) filled = filled || (x + c.x == col && y + c.y == row);
            full = filled;
          }
          score += full;
        }
        for (int col = 0; col < board.Cols(); ++col) {
          bool full = true;
          for (int row = 0; row < board.Rows() && full; ++row) {
            bool filled = board.GetBlockCell({col, row})->IsFilled();
            for (auto c : shape.BlockCoords()) filled = filled || (x + c.x == col && y + c.y == row);
            full = filled;
          }
          score += full;
        }
        if (score > bestScore) {
          bestScore = score;
          best = Move{s, {x, y}};
        }
      }
  }
  return best;
}

// A tray shape in rotation mode, which a tap turns; null when none.
inline zolt::ShapeObject* TurningShape(const zolt::NormalGameScene::Parts& p) {
  for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded())
    if (s && s->InRotationMode) return s;
  return nullptr;
}

inline engine::Vec2 Screen(const zolt::NormalGameScene::Parts& p, engine::Vec3 world) {
  return p.camera->WorldToScreenPoint(world).xy();
}

// Where a drag of the shape starts (on the shape) and where it ends, so that its
// pivot block rests over the cell. Worked out before the first frame: a frame may
// take the shape away (the game ends, the app leaves it).
struct DragPath {
  engine::Vec2 start, end;
};
inline DragPath PathOf(const zolt::NormalGameScene::Parts& p, const Move& m) {
  const engine::Vec2 start = Screen(p, m.shape->transform().position());
  const auto& coords = m.shape->GetShape().BlockCoords();
  int minX = coords[0].x, maxX = minX, minY = coords[0].y, maxY = minY;
  for (auto q : coords) {
    minX = std::min(minX, q.x), maxX = std::max(maxX, q.x);
    minY = std::min(minY, q.y), maxY = std::max(maxY, q.y);
  }
  const engine::Vec3 holder{-(minX + maxX) / 2.0f, (minY + maxY) / 2.0f, 0};
  const engine::Vec3 finger =
      p.board->GetPosition(m.cell) - holder - engine::Vec3{0, zolt::ShapePlacerInput::kFloatAboveFinger, 0};
  return {start, Screen(p, finger)};
}

// Drags the shape so that its pivot block rests over the cell, then lets go. Each
// call of step runs one frame.
template <typename StepFn>
void DragAndDrop(engine::HeadlessBackend& backend, const zolt::NormalGameScene::Parts& p, const Move& m,
                 StepFn&& step, int settleFrames = 30) {
  const auto [start, end] = PathOf(p, m);
  backend.PointerDown(start);
  step();
  backend.PointerMove(start + engine::Vec2{0, 40});
  step();
  backend.PointerMove(end);
  for (int i = 0; i < settleFrames; ++i) step();
  backend.PointerUp();
  step();
}

}  // namespace driver

/*
 * Holds a block's state and announces its changes; rendering, glow, counter label and pooling
 * react through subscriptions. A block is placed, perhaps previewed or hit, then removed and
 * returned to the manager. Removal and return are separate events, so an animation can run between
 * them.
 */
#include "core/board/BlockObject.h"

#include "core/board/BlockCell.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

engine::Subscription BlockObject::OnFirstRemoved(std::function<void()> fn) {
  return _onRemoved.First().Subscribe([fn = std::move(fn)](RemoveType) { fn(); });
}

void BlockObject::PlaceOnBoard(engine::Vec2Int coords, engine::Transform& cell) {
  // Coordinates and parent are set before the two notifications, so that listeners read the new
  // place.
  CoordsOnBoard = coords;
  ParentOnBoard = &cell;
  _onBoard.SetValue(true);
  _onPlacedOnBoard.OnNext(&cell);
}

bool BlockObject::TryRemove(engine::Vec2Int) {
  // A counter of 3 drops to 2, then to 1, returning false both times; the third call returns true.
  // A counter of 0 or 1 returns true at once.
  if (_counter.Value() < 2) return true;
  _counter.SetValue(_counter.Value() - 1);
  return false;
}

void BlockObject::Remove(RemoveType type) {
  // Listeners run before the reset and still see the counter and the on-board flag of the removed
  // block.
  _onRemoved.OnNext(type);
  CleanUp();
}

void BlockObject::CleanUp() {
  _counter.SetValue(0);
  _onBoard.SetValue(false);
  _selected.SetValue(false);
  _placeable.SetValue(true);
}

void BlockObject::RemoveSilently() {
  _onRemoved.OnNext(RemoveType::PlayerAction);
  CleanUp();
  _onReturnToManager.OnNext(engine::Unit{});
}

void BlockObject::ReturnToManager() { _onReturnToManager.OnNext(engine::Unit{}); }

void BlockObject::GameOver() { _onGameOver.OnNext(engine::Unit{}); }

void BlockObject::SetReadyToClear(bool ready, int bufferedColorIdx) {
  // A block that was never marked keeps its colour: after a commit the preview is
  // switched off over cells whose blocks only just arrived.
  const bool wasReady = _readyToClear.Value();
  _readyToClear.SetValue(ready);
  if (ready) {
    if (wasReady) {
      SetBlockColorIndex(bufferedColorIdx);
      return;
    }
    // Saved only when a preview begins. With own colour 2, previews in 5 and then 7 still restore
    // 2.
    _colorIdxMemory = _blockColorIndex.Value();
    SetBlockColorIndex(bufferedColorIdx);
  } else if (wasReady) {
    _blockColorIndex.SetValue(_colorIdxMemory);
  }
}

void BlockObject::SetCoordsInShape(engine::Vec2Int coords) {
  CoordsInShape = coords;
  // Shape rows count downwards while local y points up: (1, 2) goes to x 1, y -2.
  SetLocalPosition(static_cast<float>(coords.x), static_cast<float>(-coords.y));
}

void BlockObject::SetLocalPosition(float x, float y) {
  _localPositionTween.Kill();
  const float z = transform().localPosition().z;
  _localPositionTween = engine::Tween::LocalMove(transform(), {x, y, z}, 0.1f).SetEase(engine::Ease::OutQuad);
}

engine::TweenHandle BlockObject::MovePositionToCell(BlockCell& cell) {
  return engine::Tween::Move(transform(), cell.transform().position(), 0.3f).SetEase(engine::Ease::InQuad);
}

void BlockObject::MoveToAnotherCell(BlockCell&) {}

}  // namespace zolt

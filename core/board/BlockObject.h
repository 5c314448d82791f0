#pragma once
#include "core/board/IBoardBlock.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subject.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Transform;
}

namespace zolt {

class BlockBlinker;
class BlockCell;
class BlockRenderer;

// One block of a shape or of the board; a pooled object reused for many shapes.
class BlockObject : public engine::Component, public IBoardBlock {
 public:
  enum class RemoveType { PlayerAction = 0, Force = 1 };

  // Mirrored from the renderer (line-clear and coin effects read it).
  engine::Color EffectColor = engine::Color::White();
  engine::Vec2Int CoordsInShape;
  engine::Vec2Int CoordsOnBoard;
  // The cell transform given at the last placement.
  engine::Transform* ParentOnBoard = nullptr;

  engine::Observable<engine::Transform*> OnPlacedOnBoard() const { return _onPlacedOnBoard.AsObservable(); }
  engine::Observable<engine::Transform*> OnMoveToAnotherCell() const { return _onMoveToAnotherCell.AsObservable(); }
  engine::Observable<engine::Unit> OnGameOver() const { return _onGameOver.AsObservable(); }
  engine::Observable<RemoveType> OnRemoved() const { return _onRemoved.AsObservable(); }
  engine::Observable<engine::Unit> OnReturnToManager() const { return _onReturnToManager.AsObservable(); }

  engine::ReadOnlyReactiveProperty<bool> ReadyToClear() const { return _readyToClear.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<int> BlockColorIndex() const { return _blockColorIndex.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<bool> Selected() const { return _selected.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<bool> Placeable() const { return _placeable.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<bool> OnBoard() const { return _onBoard.AsReadOnly(); }
  engine::ReadOnlyReactiveProperty<int> Counter() const { return _counter.AsReadOnly(); }

  BlockRenderer* GetBlockRenderer() const { return _blockRenderer; }
  void SetBlockRenderer(BlockRenderer* renderer) { _blockRenderer = renderer; }
  // The glow on its child; null on blocks made without one.
  BlockBlinker* GetBlockBlinker() const { return _blockBlinker; }
  void SetBlockBlinker(BlockBlinker* blinker) { _blockBlinker = blinker; }

  // IBoardBlock
  engine::Subscription OnFirstRemoved(std::function<void()> fn) override;
  void PlaceOnBoard(engine::Vec2Int coords, engine::Transform& cell) override;

  // True when one more clear removes the block; otherwise counts one hit down.
  bool TryRemove(engine::Vec2Int source);
  void Remove(RemoveType type);
  void CleanUp();
  void RemoveSilently();
  void ReturnToManager();
  void GameOver();

  void SetSelected(bool selected) { _selected.SetValue(selected); }
  void SetPlaceable(bool placeable) { _placeable.SetValue(placeable); }
  void SetCounter(int counter) { _counter.SetValue(counter); }
  // Always notifies, so the renderer redraws.
  void SetBlockColorIndex(int index) { _blockColorIndex.SetValueAndForceNotify(index); }
  // Previews a line clear in another colour, and restores the block's own after.
  void SetReadyToClear(bool ready, int bufferedColorIdx);
  void SetCoordsInShape(engine::Vec2Int coords);
  void SetLocalPosition(float x, float y);
  engine::TweenHandle MovePositionToCell(BlockCell& cell);
  // Moving a block between cells is not defined yet; it does nothing.
  void MoveToAnotherCell(BlockCell& target);

 private:
  engine::Subject<engine::Transform*> _onPlacedOnBoard;
  engine::Subject<engine::Transform*> _onMoveToAnotherCell;
  engine::Subject<engine::Unit> _onGameOver;
  engine::Subject<RemoveType> _onRemoved;
  engine::Subject<engine::Unit> _onReturnToManager;
  engine::ReactiveProperty<bool> _readyToClear{false};
  engine::ReactiveProperty<int> _blockColorIndex{0};
  engine::ReactiveProperty<bool> _selected{false};
  engine::ReactiveProperty<bool> _placeable{true};
  engine::ReactiveProperty<bool> _onBoard{false};
  engine::ReactiveProperty<int> _counter{0};
  BlockRenderer* _blockRenderer = nullptr;
  BlockBlinker* _blockBlinker = nullptr;
  int _colorIdxMemory = 0;
  engine::TweenHandle _localPositionTween;
};

}  // namespace zolt

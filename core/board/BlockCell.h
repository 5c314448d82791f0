#pragma once
#include "core/board/IBoardBlock.h"
#include "engine/core/Math.h"
#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameBoard;

// One board cell. The board view creates them; the board model reads and fills them.
class BlockCell : public engine::Component {
 public:
  engine::Vec2Int Coords;

  IBoardBlock* Block() const { return _block; }
  bool IsFilled() const { return _block != nullptr; }

  // Holds the block until the block reports its first removal, then asks the block
  // to place itself on this cell.
  void Put(IBoardBlock* block);

  engine::ReadOnlyReactiveProperty<bool> Buffered() const { return _buffered.AsReadOnly(); }
  bool IsBuffered() const { return _buffered.Value(); }
  void SetBuffered(bool buffered) { _buffered.SetValue(buffered); }

 private:
  friend class GameBoard;
  void SetBlock(IBoardBlock* block);

  IBoardBlock* _block = nullptr;
  engine::Subscription removed_;
  engine::ReactiveProperty<bool> _buffered{false};
  GameBoard* board_ = nullptr;  // set when a board is built over this cell
  int index_ = -1;
};

}  // namespace zolt

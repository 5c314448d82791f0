#pragma once
#include <functional>

#include "engine/core/Math.h"
#include "engine/reactive/Subscription.h"

namespace engine {
class Transform;
}

namespace zolt {

// What the board model asks of a block object; the pooled block view implements it.
class IBoardBlock {
 public:
  virtual ~IBoardBlock() = default;
  // fn runs once, at the block's first removal after this call.
  virtual engine::Subscription OnFirstRemoved(std::function<void()> fn) = 0;
  // The block places itself on the board at coords, under the cell's transform.
  virtual void PlaceOnBoard(engine::Vec2Int coords, engine::Transform& cell) = 0;
};

}  // namespace zolt

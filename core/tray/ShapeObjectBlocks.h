#pragma once
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

class BlockManager;
class BlockObject;
class Shape;
class ShapeObject;

// Builds and lays out the blocks of a shape object (this object is their holder)
// and hands each block to its board cell when the shape snaps.
class ShapeObjectBlocks : public engine::Component {
 public:
  explicit ShapeObjectBlocks(ShapeObject& owner) : shapeObject(&owner) {}

  // The pool to draw blocks from; set before the first shape arrives.
  BlockManager* blockManager = nullptr;
  const std::vector<BlockObject*>& Blocks() const { return _myBlocks; }

 protected:
  void Awake() override;

 private:
  void Layout(const Shape& shape);
  void Release();

  ShapeObject* shapeObject;
  engine::CompositeSubscription _blockSubscriptions;
  engine::CompositeSubscription ownerSubscriptions_;
  std::vector<BlockObject*> _myBlocks;
  engine::TweenHandle _localPosTween;
};

}  // namespace zolt

/*
 * Follows its shape object: a new shape draws, colours and wires the blocks and slides the holder
 * until the shape is centred, and the return signal makes it forget them. Block subscriptions are
 * kept apart from those on the owner, so a new layout can replace the former without losing the
 * latter.
 */
#include "core/tray/ShapeObjectBlocks.h"

#include <algorithm>
#include <stdexcept>

#include "core/board/BlockBlinker.h"
#include "core/board/BlockCell.h"
#include "core/board/BlockManager.h"
#include "core/board/BlockObject.h"
#include "core/board/GameBoardObject.h"
#include "core/shapes/Shape.h"
#include "core/tray/ShapeObject.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace zolt {

void ShapeObjectBlocks::Awake() {
  ownerSubscriptions_.Add(shapeObject->ShapeProperty().Subscribe([this](const Shape* shape) {
    if (shape) Layout(*shape);
  }));
  ownerSubscriptions_.Add(shapeObject->ReturnToManager().Subscribe([this](engine::Unit) { Release(); }));
}

// Only forgets the blocks: after a snap the placed ones sit in board cells, and after a break the
// caller of BreakShape holds them.
void ShapeObjectBlocks::Release() {
  _myBlocks.clear();
  _blockSubscriptions.Clear();
}

void ShapeObjectBlocks::Layout(const Shape& shape) {
  _blockSubscriptions.Clear();
  const auto& coords = shape.BlockCoords();
  for (size_t i = 0; i < coords.size(); ++i) {
    // Blocks are reused and only the shortfall is drawn: going from 3 to 5 coordinates fetches
    // two, going from 5 to 3 destroys the last two below.
    if (i >= _myBlocks.size()) {
      if (!blockManager) throw std::logic_error("ShapeObjectBlocks: no block pool to draw blocks from");
      _myBlocks.push_back(&blockManager->GetBlockObject(transform()));
    }
    BlockObject* block = _myBlocks[i];
    if (i == 0) shapeObject->PivotBlock = &block->transform();
    block->SetBlockColorIndex(shapeObject->BlockColorIndex);
    block->SetCoordsInShape(coords[i]);
    _blockSubscriptions.Add(shapeObject->Selected().Subscribe([block](bool s) { block->SetSelected(s); }));
    _blockSubscriptions.Add(shapeObject->Placeable().Subscribe([block](bool p) { block->SetPlaceable(p); }));
    // Copied into the callback, since the shape that owns the coordinates may be gone by the time
    // of the snap.
    const engine::Vec2Int q = coords[i];
    _blockSubscriptions.Add(
        shapeObject->OnSnapped().Subscribe([block, q](const std::shared_ptr<const ShapeObject::SnapMap>& map) {
          if (!map) return;
          for (const auto& [coord, cell] : *map)
            if (coord == q) {
              if (!cell) return;
              cell->Put(block);
              if (BlockBlinker* blinker = block->GetBlockBlinker()) blinker->BlinkOnce();
              return;
            }
        }));
  }
  while (_myBlocks.size() > coords.size()) {
    BlockObject* surplus = _myBlocks.back();
    _myBlocks.pop_back();
    engine::Engine::Current()->Destroy(surplus->gameObject());
  }

  // The shape needs at least one coordinate, as the first one seeds the bounds.
  int minX = coords[0].x, maxX = minX, minY = coords[0].y, maxY = minY;
  for (const auto& c : coords) {
    minX = std::min(minX, c.x);
    maxX = std::max(maxX, c.x);
    minY = std::min(minY, c.y);
    maxY = std::max(maxY, c.y);
  }
  const engine::Vec2 size = GameBoardObject::BlockCellSize;
  // Moves the middle of the bounding box to the parent's origin. With x from 0 to 2 and y from 0
  // to 1 the holder goes -1 cell in x and +0.5 cell in y.
  const engine::Vec3 target{-static_cast<float>(minX + maxX) * size.x / 2,
                            static_cast<float>(minY + maxY) * size.y / 2, transform().localPosition().z};
  _localPosTween.Kill();
  _localPosTween = engine::Tween::LocalMove(transform(), target, 0.1f).SetEase(engine::Ease::OutQuad);
}

}  // namespace zolt

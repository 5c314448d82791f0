#include "core/scene/BoardPrefabs.h"

#include "core/board/BlockCell.h"
#include "core/board/BlockCellCounter.h"
#include "core/board/BlockCellRenderer.h"
#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/placing/IndicatorScaleTweener.h"
#include "core/placing/UniquePlaceIndicatorSingle.h"
#include "core/tray/ShapeCollider.h"
#include "core/tray/ShapeObject.h"
#include "core/tray/ShapeObjectBlocks.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/SpriteRenderer.h"

namespace zolt {

engine::Prefab BoardPrefabs::Block(const Equipment* equipment) {
  return engine::Prefab("Block", [equipment](engine::GameObject& go) {
    auto& sprite = go.AddChild("Sprite").AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Block(engine::Color(0.9f, 0.9f, 0.9f)));
    sprite.SetSortingLayerName("BlockInShape");
    auto& block = go.AddComponent<BlockObject>();
    go.AddComponent<BlockRenderer>(block, sprite, equipment);
    go.AddChild("Counter").AddComponent<BlockCellCounter>(block);
  });
}

engine::Prefab BoardPrefabs::Cell(const Equipment* equipment) {
  return engine::Prefab("Cell", [equipment](engine::GameObject& go) {
    auto& cell = go.AddComponent<BlockCell>();
    engine::GameObject& look = go.AddChild("CellRenderer");
    auto& sprite = look.AddComponent<engine::SpriteRenderer>(
        engine::ProceduralSprites::Cell(engine::Color(0.14f, 0.17f, 0.27f)));
    sprite.SetSortingLayerName("Cell");
    look.AddComponent<BlockCellRenderer>(cell, sprite, equipment);
  });
}

engine::Prefab BoardPrefabs::ShapeObject(const Equipment* equipment) {
  return engine::Prefab("ShapeObject", [equipment](engine::GameObject& go) {
    go.transform().SetLocalScale({kTrayScale, kTrayScale, kTrayScale});
    auto& collider = go.AddComponent<ShapeCollider>(engine::Vec2{kSlotSize, kSlotSize});
    auto& shape = go.AddComponent<zolt::ShapeObject>(collider, equipment);
    go.AddChild("Blocks").AddComponent<ShapeObjectBlocks>(shape);
  });
}

engine::Prefab BoardPrefabs::Marker() {
  return engine::Prefab("Marker", [](engine::GameObject& go) {
    auto& sprite = go.AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::SoftCircle());
    sprite.SetColor(engine::Color(1, 1, 1, 0.85f));
    sprite.SetSortingLayerName("Effect");
    go.AddComponent<UniquePlaceIndicatorSingle>();
    go.AddComponent<IndicatorScaleTweener>();
  });
}

}  // namespace zolt

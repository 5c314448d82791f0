#include "core/scene/BoardPrefabs.h"

#include <algorithm>

#include "skins/model/IntegratedSkin.h"

#include "skins/model/Equipment.h"

#include "skins/loading/SkinContentLoader.h"

#include "engine/core/Log.h"

#include "core/shapes/ShapeCatalog.h"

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

const Equipment* BoardPrefabs::DefaultEquipment() {
  static const std::unique_ptr<Equipment> equipment = [] {
    auto e = std::make_unique<Equipment>();
    e->AddSlotTypeConstraint<IntegratedSkin>("skin");
    try {
      e->EquipItem("skin", SkinContentLoader::Load());
    } catch (const std::exception& ex) {
      engine::Log::Error("BoardPrefabs :: the default skin did not load: {0}", ex.what());
    }
    return e;
  }();
  return equipment.get();
}

Korvi::AudioClipObject BoardPrefabs::Sfx(std::shared_ptr<const engine::AudioClip> clip) {
  Korvi::AudioClipObject c;
  c.clip = std::move(clip);
  c.audioMixerGroup = "SFX";
  return c;
}

void BoardPrefabs::Backdrop(engine::GameObject& parent, const char* name, engine::Vec2 size, engine::Color color,
                            const char* layer) {
  auto& r = parent.AddChild(name).AddComponent<engine::SpriteRenderer>(engine::ProceduralSprites::White());
  r.SetSize(size);
  r.SetColor(color);
  r.SetSortingLayerName(layer);
}

size_t BoardPrefabs::LargestShapeBlocks() {
  size_t n = 1;
  for (const Shape* s : ShapeCatalog::All()) n = std::max(n, s->BlockCoords().size());
  return n;
}

}  // namespace zolt

#pragma once
// A Normal game with the item extension, opened through the app's road.
#include <memory>

#include "core/placing/ShapePlaceChecker.h"
#include "core/shapes/ShapeCatalog.h"
#include "engine/scene/Scene.h"
#include "features/items/ItemSceneExtension.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "tests/core/gameflow_support.h"

namespace itemstest {

class ItemGame : public gameflowtest::GameFixture {
 protected:
  void BootWithItems(uint32_t seed = 11) {
    Boot(seed);
    zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
  }
  void OpenWithItems(bool isNew = false, uint32_t seed = 11) {
    BootWithItems(seed);
    Open(isNew);
    items = zolt::ItemSceneExtension::Find(*engine().GetScene(zolt::NormalGameScene::kSceneName));
    ASSERT_NE(items.group, nullptr);
    Frames(2);  // the controllers' first frame
  }

  zolt::NormalGameServices& services() { return *zolt::NormalGameServices::Current(); }
  Korvi::Currency::CurrencyManager& coins() { return services().currencies->Manager(); }
  const Korvi::Currency::CurrencyType& coin() { return *services().currencies->Find("coin"); }
  Korvi::ItemSystem::Inventory& inventory() { return *services().inventory; }
  const Korvi::ItemSystem::SimpleItem& item(const char* name) { return services().items->Get(name); }
  void GiveCoins(int n) { coins().Gain(coin(), n, -1, 0); }
  void GiveStock(const char* name, int n) { inventory().Obtain(item(name), n, -1); }

  // Deals this set into the tray as the next deal.
  void DealTray(std::vector<const zolt::Shape*> set) {
    p.tray->CleanAllContainers();
    p.tray->EnqueuePreset(std::move(set));
    p.tray->LoadNewRandomShapes();
    Frames(2);
  }
  // A catalogue shape that turns into another form.
  static const zolt::Shape* Turning(int minBlocks = 2) {
    for (const zolt::Shape* s : zolt::ShapeCatalog::All())
      if (s->IsRotatable() && s->RotatedShapeId() != s->Id() && static_cast<int>(s->BlockCoords().size()) >= minBlocks)
        return s;
    return nullptr;
  }
  // Every catalogue shape turns; this one has no turned form.
  const zolt::Shape* Fixed() { return &fixed_; }
  // A tap (down, then up on the next frame) on a tray shape.
  void Tap(zolt::ShapeObject& s) {
    backend_->PointerDown(driver::Screen(p, s.transform().position()));
    Step();
    backend_->PointerUp();
    Step();
  }

  zolt::ItemSceneExtension::Built items;

 private:
  static constexpr engine::Vec2Int kFixedCoords[] = {{0, 0}, {1, 0}};
  zolt::Shape fixed_{950, -1, kFixedCoords};
};

}  // namespace itemstest

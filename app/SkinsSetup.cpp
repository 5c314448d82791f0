#include "app/SkinsSetup.h"

#include <memory>
#include <vector>

#include "core/records/InGameConfig.h"
#include "core/records/PlayerRankSource.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/SkinBonusSceneExtension.h"
#include "engine/core/Engine.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "framework/economy/items/Inventory.h"
#include "skins/loading/SkinContentLoader.h"
#include "skins/loading/SkinSystemLoader.h"
#include "skins/model/Equipment.h"
#include "skins/model/ItemLockManager.h"
#include "skins/model/ItemPossession.h"
#include "skins/model/SkinBonusManager.h"
#include "skins/model/SkinInfoTable.h"
#include "skins/model/SkinManager.h"

namespace app {

namespace {

// Owns the run's skin system.
class SkinsApp : public engine::Component {
 public:
  zolt::SkinInfoTable table;
  std::unique_ptr<zolt::Equipment> equipment;
  std::unique_ptr<zolt::StockPossessionChecker> possession;
  zolt::SkinBonusManager bonus;
  zolt::ItemLockManager locks;
  std::unique_ptr<zolt::PlayerRankSource> rank;
  std::unique_ptr<zolt::SkinSystemLoader> loader;
};

}  // namespace

void SetUpSkins(engine::Engine& engine) {
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  auto& app = engine.PersistentScene().CreateObject("Skins").AddComponent<SkinsApp>();
  app.table = zolt::SkinContentLoader::LoadInfoTable();
  const std::vector<std::shared_ptr<zolt::IntegratedSkin>> defaults = zolt::SkinContentLoader::LoadDefaultSkins(app.table);
  zolt::SkinContentLoader::RegisterParts(app.table);

  // The item system's share: every skin is an item, and the default skins (and any
  // skin that is not sold) are owned from the start.
  Korvi::ItemSystem::Inventory& inventory = *services.inventory;
  for (const zolt::SkinInfo& info : app.table.skinInfos) {
    zolt::SkinManager::AddSkin(info.skin);
    if (info.purchaseCondition != zolt::PurchaseCondition::Currency) inventory.Obtain(*info.skin, 1, -1);
  }
  for (const auto& skin : defaults) inventory.Obtain(*skin, 1, -1);

  app.possession = std::make_unique<zolt::StockPossessionChecker>(inventory);
  const zolt::SkinInfoTable* table = &app.table;
  app.equipment = std::make_unique<zolt::Equipment>([table](int id) -> zolt::Equipment::ItemPtr {
    const zolt::SkinInfo* info = table->FindById(id);
    return info ? info->skin : nullptr;
  });
  app.rank = std::make_unique<zolt::PlayerRankSource>(*services.rank);
  app.locks.Initialize(app.table.skinInfos, *app.rank, inventory);

  zolt::SkinSystemLoader::Parts parts;
  parts.skinInfoTable = &app.table;
  parts.equipment = app.equipment.get();
  parts.defaultSkins = defaults;
  parts.itemPossessionChecker = app.possession.get();
  parts.inventory = &inventory;
  parts.skinBonusManager = &app.bonus;
  app.loader = std::make_unique<zolt::SkinSystemLoader>(std::move(parts));
  app.loader->LoadSelf();

  services.equipment = app.equipment.get();
  services.sceneExtensions.push_back(std::make_unique<zolt::SkinBonusSceneExtension>(app.bonus, [] {
    const zolt::NormalGameServices* s = zolt::NormalGameServices::Current();
    return s && s->config && s->config->FooterPanelUnlocked();
  }));
}

}  // namespace app

/*
 * Collects what the collection home needs from the booted skin system and the game services into
 * one config, held by a component on the persistent scene. Create finds the skin system, fills the
 * config in place and prepares the tour skin; Config then hands it out by reference. The services
 * are pointed at, not owned, so they must live as long as the records.
 */
#include "home/collection/CollectionRecords.h"

#include "core/scene/NormalGameServices.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "home/theme/ThemeTourSkin.h"
#include "shell/boot/SkinSystemBoot.h"
#include "skin_model/model/SkinInfoTable.h"

namespace zolt {

CollectionRecords::CollectionRecords() = default;
CollectionRecords::~CollectionRecords() = default;

CollectionRecords* CollectionRecords::Create(engine::Engine& engine, NormalGameServices& services, AdsManager* ads) {
  SkinSystemBoot* skins = engine.PersistentScene().FindComponent<SkinSystemBoot>();
  // Checked before the object is created, so a refused call leaves nothing behind on the
  // persistent scene. The rank manager and the game config are not required here and are passed on
  // as they are.
  if (!skins || !services.inventory || !services.currencies) return nullptr;
  auto& self = engine.PersistentScene().CreateObject("CollectionRecords").AddComponent<CollectionRecords>();
  CollectionHomeConfig& c = self.config_;
  c.skins.equipment = &skins->GetEquipment();
  c.skins.inventory = services.inventory.get();
  c.skins.itemLockManager = &skins->Locks();
  c.skins.skinBonusManager = &skins->Bonus();
  c.skins.skinInfoTable = &skins->Table();
  // The checker and the time limits the item system booted from the save, so a
  // skin owned for a while shows as owned, with its time left.
  c.skins.itemPossessionChecker = &skins->Possession();
  c.skins.timeLimitItemManager = &skins->TimeLimits();
  c.skins.currencyManager = &services.currencies->Manager();
  c.skins.coin = services.currencies->Find("coin");
  c.skins.adsManager = ads;
  c.rankManager = services.rank.get();
  c.inGameConfig = services.config;
  c.skinCurrency = services.currencies->Find("s_coin");
  c.tourSkin = ThemeTourSkin(skins->Table());
  KeepTourSkinUnlocked(skins->Locks(), c.tourSkin);
  return &self;
}

}  // namespace zolt

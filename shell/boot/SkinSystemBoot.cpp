/*
 * Builds the skin system in a fixed order: catalogue, item registration and ownership, possession
 * checker, equipment, rank locks, then the loader that ties the parts together. The results reach
 * the game through services, as the equipment pointer and a scene extension for the skin bonus.
 * Later objects hold pointers to earlier members, above all to table_, so this component has to
 * outlive their use.
 */
#include "shell/boot/SkinSystemBoot.h"

#include "core/records/InGameConfig.h"
#include "core/records/PlayerRankSource.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/SkinBonusSceneExtension.h"
#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/currency/CurrencyAssets.h"
#include "framework/economy/items/Inventory.h"
#include "skin_model/loading/SkinContentLoader.h"
#include "skin_model/loading/SkinSystemLoader.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/ItemPossession.h"
#include "skin_model/model/SkinManager.h"

namespace zolt {

namespace {

// The skin model's view of the features' checker.
class CheckerPossession : public IItemPossessionChecker {
 public:
  explicit CheckerPossession(ItemPossessionChecker& checker) : checker_(checker) {}
  bool CheckPossession(const Korvi::ItemSystem::IItem& item) const override { return checker_.CheckPossession(item); }

 private:
  ItemPossessionChecker& checker_;
};

}  // namespace

// Defined here, where the types that the header only forward-declares are complete, as their
// unique_ptr members need.
SkinSystemBoot::SkinSystemBoot() = default;
SkinSystemBoot::~SkinSystemBoot() = default;

void SkinSystemBoot::Boot(NormalGameServices& services) {
  SkinInfoTable table = SkinContentLoader::LoadInfoTable();
  std::vector<std::shared_ptr<IntegratedSkin>> defaults = SkinContentLoader::LoadDefaultSkins(table);
  SkinContentLoader::RegisterParts(table);
  Boot(services, std::move(table), std::move(defaults));
}

void SkinSystemBoot::Boot(NormalGameServices& services, SkinInfoTable table,
                          std::vector<std::shared_ptr<IntegratedSkin>> defaults, bool itemsRegistered,
                          bool locksByStep) {
  table_ = std::move(table);
  // Boot needs services.inventory to be set and, unless locksByStep is true, services.rank as
  // well.
  Korvi::ItemSystem::Inventory& inventory = *services.inventory;

  // The item system's share: every skin is an item the player owns at most once.
  for (const SkinInfo& info : table_.skinInfos) {
    if (!itemsRegistered) SkinManager::AddSkin(info.skin);
    // Skins without a Currency condition are granted even when itemsRegistered is true; only the
    // registration and the default skins are skipped then.
    if (info.purchaseCondition != PurchaseCondition::Currency) inventory.Obtain(*info.skin, 1, -1);
  }
  if (!itemsRegistered)
    for (const auto& skin : defaults)
      if (skin) inventory.Obtain(*skin, 1, -1);
  for (const SkinInfo& info : table_.skinInfos)
    if (info.skin) items_.AddItem(*info.skin);
  // UsePossession has to come before Boot, because possession_ below keeps the checker chosen
  // here.
  if (!checker_) {
    ownTimeLimits_ = std::make_unique<TimeLimitItemManager>();
    ownTimeLimits_->Initialize(items_);
    ownChecker_ = std::make_unique<ItemPossessionChecker>();
    ownChecker_->Initialize(items_, inventory, *ownTimeLimits_);
    UsePossession(*ownChecker_, *ownTimeLimits_);
  }
  possession_ = std::make_unique<CheckerPossession>(*checker_);
  // Points at the member, since the table parameter has been moved from. An id that the catalogue
  // lacks gives a null skin.
  const SkinInfoTable* catalogue = &table_;
  equipment_ = std::make_unique<Equipment>([catalogue](int id) -> Equipment::ItemPtr {
    const SkinInfo* info = catalogue->FindById(id);
    return info ? info->skin : nullptr;
  });

  // With locksByStep, rank_ stays null and locks_ is not initialized here. Otherwise
  // SetLiftedByHand has to come before Boot, as its callback is passed on at this point.
  if (!locksByStep) {
    rank_ = std::make_unique<PlayerRankSource>(*services.rank);
    locks_.Initialize(table_.skinInfos, *rank_, inventory, liftedByHand_);
  }

  SkinSystemLoader::Parts parts;
  parts.skinInfoTable = &table_;
  parts.equipment = equipment_.get();
  parts.defaultSkins = std::move(defaults);
  parts.itemPossessionChecker = possession_.get();
  parts.inventory = &inventory;
  parts.skinBonusManager = &bonus_;
  // What it takes to buy each sold skin, known from the boot on: the shop, the
  // collection and the missions' prices all read it.
  Korvi::Currency::CurrencyAssets* currencies = services.currencies.get();
  const Korvi::Currency::CurrencyType* coin = currencies ? currencies->Find("coin") : nullptr;
  const Korvi::Currency::CurrencyType* specialCoin = currencies ? currencies->Find("s_coin") : nullptr;
  // Both coins are needed: with one missing, all four fields keep their defaults and the loader
  // still runs.
  if (coin && specialCoin) {
    parts.coin = coin;
    parts.specialCoin = specialCoin;
    parts.currencyManager = &currencies->Manager();
    parts.itemManager = &items_;
  }
  loader_ = std::make_unique<SkinSystemLoader>(std::move(parts));
  loader_->LoadSelf();

  services.equipment = equipment_.get();
  // The condition looks up the current services each time it is called, so an unlock after boot is
  // noticed.
  services.sceneExtensions.push_back(std::make_unique<SkinBonusSceneExtension>(bonus_, [] {
    const NormalGameServices* s = NormalGameServices::Current();
    return s && s->config && s->config->FooterPanelUnlocked();
  }));
}

}  // namespace zolt

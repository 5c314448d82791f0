/*
 * Makes the skin system ready from parts the caller supplies. LoadSelf checks the parts, settles
 * which skin is worn, registers a purchase condition for each skin sold for a known currency, sets
 * up the bonuses when there is a manager, and records the skin names. InitializeEquipment and
 * InitializeUnlockConditions use the same parts and count on that check having been made. The
 * results stay in shared places: the equipment, SkinUnlockConditionTable, SkinNameTable and
 * SkinResourceManager.
 */
#include "skin_model/loading/SkinSystemLoader.h"

#include <stdexcept>

#include "engine/core/Log.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/shop/Product.h"
#include "framework/economy/shop/modules/CurrencyPayment.h"
#include "framework/economy/shop/modules/SingleItem.h"
#include "framework/save/SaveManager.h"
#include "skin_model/loading/SkinUnlockConditionTable.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemPossession.h"
#include "skin_model/model/SkinBonusManager.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinNameTable.h"
#include "skin_model/model/SkinResourceManager.h"

namespace zolt {

// The raw pointers in the parts are not owned, so their objects must outlive the use made of them
// here.
SkinSystemLoader::SkinSystemLoader(Parts parts) : p_(std::move(parts)) {}
SkinSystemLoader::~SkinSystemLoader() = default;

void SkinSystemLoader::LoadSelf() {
  if (!p_.skinInfoTable || !p_.equipment || !p_.itemPossessionChecker || !p_.inventory)
    throw std::logic_error("SkinSystemLoader :: a part is missing");
  InitializeEquipment();
  InitializeUnlockConditions();
  if (p_.skinBonusManager) p_.skinBonusManager->Initialize(*p_.skinInfoTable, *p_.inventory);
  for (const SkinInfo& info : p_.skinInfoTable->skinInfos)
    if (info.skin) SkinNameTable::Add(info.skin->Id(), info.skin->Name());
}

void SkinSystemLoader::InitializeUnlockConditions() {
  // Counts the shop parts present: 0 means nothing is sold, 4 is a full set, and a partial set
  // such as the two currencies alone, counted as 2, throws.
  const int shopParts = (p_.coin != nullptr) + (p_.specialCoin != nullptr) + (p_.currencyManager != nullptr) +
                        (p_.itemManager != nullptr);
  if (shopParts == 0) return;
  if (shopParts != 4 || !p_.inventory) throw std::logic_error("SkinSystemLoader :: a shop part is missing");
  using Korvi::ShopSystem::CurrencyPayment;
  using Korvi::ShopSystem::Product;
  using Korvi::ShopSystem::SingleItem;

  for (const SkinInfo& info : p_.skinInfoTable->skinInfos) {
    if (!info.skin || info.purchaseCondition != PurchaseCondition::Currency) continue;
    const int skinId = info.skin->Id();
    const bool coin = info.currencyType == p_.coin->CurrencyName();
    const bool special = !coin && info.currencyType == p_.specialCoin->CurrencyName();
    if (!coin && !special) {
      engine::Log::Error("Item {0}'s purchase condition seems to have problem!!", skinId);
      continue;
    }
    const Korvi::Currency::CurrencyType& currency = coin ? *p_.coin : *p_.specialCoin;
    auto product = std::make_shared<Product>(skinId, 1, std::vector<std::string>{});
    product->SetPayment(std::make_shared<CurrencyPayment>(info.price, currency, *p_.currencyManager,
                                                          coin ? kBuyCoinPaymentId : kBuySpecialCoinPaymentId, skinId));
    product->SetBundle(std::make_shared<SingleItem>(skinId, 1, *p_.inventory, *p_.itemManager, -1));
    // Only a skin priced in the coin gets an ad supplement; otherwise this stays at its empty
    // default, with a null currency and zero amount.
    CurrencyRewardedAdData supplement;
    if (coin)
      supplement = {p_.coin, info.supplementAdsPlacementId, info.supplementAdsPlacement, kSupplementAmount,
                    kRewardedCoinActionId};
    SkinUnlockConditionTable::AddCondition(skinId, std::make_shared<UnlockByPurchase>(std::move(product), supplement));
  }
}

void SkinSystemLoader::InitializeEquipment() {
  if (p_.defaultSkins.empty() || !p_.defaultSkins.front())
    throw std::invalid_argument("SkinSystemLoader :: no default skin");
  Equipment& equipment = *p_.equipment;
  const IItemPossessionChecker& possession = *p_.itemPossessionChecker;

  lastAvailable_ = std::make_unique<LastAvailableSkinIdHandler>();
  equipment.AddSlotTypeConstraint<IntegratedSkin>("skin");
  Korvi::Save::SaveManager::Load(equipment);
  const std::shared_ptr<IntegratedSkin> defaultSkin = p_.defaultSkins.front();
  // Tested after the saved slots are loaded, so a saved skin wins and the default fills only a
  // slot left empty.
  if (equipment.IsSlotEmpty("skin")) equipment.EquipItem("skin", defaultSkin);

  const Equipment::ItemPtr equipped = equipment.GetItem("skin");
  if (!equipped || !possession.CheckPossession(*equipped)) {
    // The last skin the player owned comes back only when it is a skin that is still
    // owned (a time limit may have run out since it was recorded); otherwise the
    // default skin.
    Equipment::ItemPtr replacement;
    // An id of 0 or below counts as nothing recorded and leaves the replacement null, so the
    // default skin is taken next. The default is equipped without a possession check of its own,
    // which ends the search.
    if (const int id = lastAvailable_->LastAvailableSkinId(); id > 0) replacement = equipment.FindItem(id);
    if (!replacement || !std::dynamic_pointer_cast<IntegratedSkin>(replacement) ||
        !possession.CheckPossession(*replacement))
      replacement = defaultSkin;
    equipment.EquipItem("skin", replacement);
  }

  // Started once the slot is settled, so the changes above happen before handling begins. The
  // handler was created earlier because its recorded id was needed for the replacement.
  lastAvailable_->StartHandling(equipment, possession);
  SkinResourceManager::LinkEquipment(equipment);
}

}  // namespace zolt

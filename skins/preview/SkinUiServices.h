#pragma once

namespace Korvi::Currency {
class ICurrencyManager;
}
namespace Korvi::ItemSystem {
class IInventory;
}

namespace zolt {

class AdsManager;
class Equipment;
class ItemLockManager;
class ItemPossessionChecker;
class SkinBonusManager;
class SkinInfoTable;

// The app's skin records the preview and the collection read and change; they
// outlive every screen built over them.
struct SkinUiServices {
  Equipment* equipment = nullptr;
  Korvi::ItemSystem::IInventory* inventory = nullptr;
  ItemLockManager* itemLockManager = nullptr;
  SkinBonusManager* skinBonusManager = nullptr;
  const SkinInfoTable* skinInfoTable = nullptr;
  ItemPossessionChecker* itemPossessionChecker = nullptr;
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  // Null: no rewarded-ad supplement is offered.
  AdsManager* adsManager = nullptr;
};

}  // namespace zolt

#pragma once

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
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
class TimeLimitItemManager;

// The app's skin records the preview and the collection read and change; they
// outlive every screen built over them.
struct SkinUiServices {
  Equipment* equipment = nullptr;
  Korvi::ItemSystem::IInventory* inventory = nullptr;
  ItemLockManager* itemLockManager = nullptr;
  SkinBonusManager* skinBonusManager = nullptr;
  const SkinInfoTable* skinInfoTable = nullptr;
  ItemPossessionChecker* itemPossessionChecker = nullptr;
  // Null: no cell shows a time left.
  TimeLimitItemManager* timeLimitItemManager = nullptr;
  Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
  // The coins the collection counts.
  const Korvi::Currency::CurrencyType* coin = nullptr;
  // Null: no rewarded-ad supplement is offered.
  AdsManager* adsManager = nullptr;
};

}  // namespace zolt

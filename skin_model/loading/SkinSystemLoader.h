#pragma once
#include <memory>
#include <vector>

#include "skin_model/model/LastAvailableSkinIdHandler.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem

namespace zolt {

class Equipment;
class IItemPossessionChecker;
class IntegratedSkin;
class SkinBonusManager;
class SkinInfoTable;

// The boot step that makes the skin system ready: the equipment start-up (saved
// slots, the default skin, an unowned skin replaced), what it takes to buy each
// sold skin, the bonus sets and the analytics names. Runs after the skins are
// registered as items and the inventory and the balances are loaded.
class SkinSystemLoader {
 public:
  struct Parts {
    const SkinInfoTable* skinInfoTable = nullptr;
    Equipment* equipment = nullptr;
    // The first is the default skin; must not be empty.
    std::vector<std::shared_ptr<IntegratedSkin>> defaultSkins;
    const IItemPossessionChecker* itemPossessionChecker = nullptr;
    Korvi::ItemSystem::Inventory* inventory = nullptr;
    SkinBonusManager* skinBonusManager = nullptr;  // may be null
    // The shop's parts: the coin, the skin currency, the balances and the item
    // registry the products sell from. All four, or none while the app's boot does
    // not sell skins yet (then no condition is registered).
    const Korvi::Currency::CurrencyType* coin = nullptr;
    const Korvi::Currency::CurrencyType* specialCoin = nullptr;
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::ItemSystem::ItemManager* itemManager = nullptr;
  };

  // Payment ids of a skin bought with the coin and with the skin currency, and the
  // action id of the coin supplement of a rewarded ad.
  static constexpr int kBuyCoinPaymentId = 20001;         // "buy_coin"
  static constexpr int kBuySpecialCoinPaymentId = 20012;  // "buy_special_coin"
  static constexpr int kRewardedCoinActionId = 40002;     // "rv_coin"
  static constexpr int kSupplementAmount = 500;

  explicit SkinSystemLoader(Parts parts);
  ~SkinSystemLoader();

  // Throws on a missing part or an empty default list.
  void LoadSelf();
  void InitializeEquipment();
  // For each skin of the catalogue sold for a currency, in catalogue order: the
  // product that buys it once, registered in SkinUnlockConditionTable. A currency
  // that is neither the coin nor the skin currency is logged and gets nothing.
  void InitializeUnlockConditions();

  const LastAvailableSkinIdHandler* LastAvailable() const { return lastAvailable_.get(); }

 private:
  Parts p_;
  std::unique_ptr<LastAvailableSkinIdHandler> lastAvailable_;
};

}  // namespace zolt

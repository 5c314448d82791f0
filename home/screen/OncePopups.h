#pragma once
#include "framework/ui/popup/UIPopup.h"

namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency
namespace Korvi::ItemSystem {
class IInventory;
class IItem;
}  // namespace Korvi::ItemSystem

namespace zolt {

// The new-version notice: every close pays the thanks and flies coins to the
// home's start button (the interrupter shows it once).
class UpdateNoticePopup : public UIPopup {
 public:
  static constexpr int kCoins = 500;
  static constexpr int kActionId = 90001;  // "update_reward"
  static constexpr int kIcons = 5;
  static constexpr const char* kDestination = "home_play";

  UpdateNoticePopup(Korvi::Currency::ICurrencyManager* currencyManager, const Korvi::Currency::CurrencyType* coin)
      : _currencyManager(currencyManager), _coin(coin) {}

 protected:
  void CloseImpl() override;

 private:
  Korvi::Currency::ICurrencyManager* _currencyManager;
  const Korvi::Currency::CurrencyType* _coin;
};

// Grants an item when it opens and flies its thumbnails to the start button when
// it closes.
class NewItemPopup : public UIPopup {
 public:
  static constexpr int kActionId = 90001;
  static constexpr const char* kDestination = "home_play";

  NewItemPopup(Korvi::ItemSystem::IInventory* inventory, const Korvi::ItemSystem::IItem* item, int count)
      : _inventory(inventory), _item(item), count(count) {}

 protected:
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  Korvi::ItemSystem::IInventory* _inventory;
  const Korvi::ItemSystem::IItem* _item;

 public:
  int count;
};

}  // namespace zolt

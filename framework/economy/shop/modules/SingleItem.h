#pragma once
#include "engine/reactive/Reactive.h"
#include "framework/economy/shop/IBundleModule.h"

namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem

namespace Korvi::ShopSystem {

// Gives an amount of one item.
class SingleItem : public IBundleModule {
 public:
  SingleItem(int itemId, int amount, ItemSystem::Inventory& inventory, const ItemSystem::ItemManager& itemManager,
             int actionId)
      : _itemId(itemId), _amount(amount), _inventory(&inventory), _itemManager(&itemManager), _actionId(actionId) {}

  int ItemId() const { return _itemId; }
  int Amount() const { return _amount; }

  // The item's Max is at least its stock + Amount.
  bool IsAvailable() override;
  // Obtains Amount with the action id, then raises OnUnboxed.
  void Unbox() override;

  engine::Event<> OnUnboxed;

 private:
  int _itemId;
  int _amount;
  ItemSystem::Inventory* _inventory;
  const ItemSystem::ItemManager* _itemManager;
  int _actionId;
};

}  // namespace Korvi::ShopSystem

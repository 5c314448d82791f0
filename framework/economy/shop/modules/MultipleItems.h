#pragma once
#include <utility>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/economy/shop/IBundleModule.h"

namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem

namespace Korvi::ShopSystem {

// Gives every listed (item id, amount).
class MultipleItems : public IBundleModule {
 public:
  using Entry = std::pair<int, int>;  // item id, amount

  MultipleItems(std::vector<Entry> itemList, ItemSystem::Inventory& inventory,
                const ItemSystem::ItemManager& itemManager)
      : _itemList(std::move(itemList)), _inventory(&inventory), _itemManager(&itemManager) {}

  const std::vector<Entry>& ItemList() const { return _itemList; }

  // Every entry fits (an empty list does).
  bool IsAvailable() override;
  // Obtains each entry in list order (action id -1), then raises OnUnboxed.
  void Unbox() override;

  engine::Event<> OnUnboxed;

 private:
  std::vector<Entry> _itemList;
  ItemSystem::Inventory* _inventory;
  const ItemSystem::ItemManager* _itemManager;
};

}  // namespace Korvi::ShopSystem

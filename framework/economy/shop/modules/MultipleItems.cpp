#include "framework/economy/shop/modules/MultipleItems.h"

#include "framework/economy/shop/modules/BundleItems.h"

namespace Korvi::ShopSystem {

bool MultipleItems::IsAvailable() {
  for (const auto& [itemId, amount] : _itemList)
    if (!detail::CanGetMore(*_inventory, *_itemManager, itemId, amount)) return false;
  return true;
}

void MultipleItems::Unbox() {
  // Every item is looked up first, so an unregistered one gives nothing at all.
  std::vector<ItemSystem::IItem*> items;
  for (const auto& entry : _itemList) items.push_back(&detail::RequireItem(*_itemManager, entry.first));
  for (size_t i = 0; i < items.size(); ++i) _inventory->Obtain(*items[i], _itemList[i].second, -1);
  OnUnboxed.Invoke();
}

}  // namespace Korvi::ShopSystem

#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>

#include "framework/economy/items/IItem.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"

namespace Korvi::ShopSystem::detail {

// An item a bundle names must be registered: without it there is no Max to ask.
inline ItemSystem::IItem& RequireItem(const ItemSystem::ItemManager& items, int itemId) {
  ItemSystem::IItem* item = items.GetItemById(itemId);
  if (!item) throw std::invalid_argument("bundle item " + std::to_string(itemId) + " is not registered");
  return *item;
}

// The item can take amount more (counted wide, so a huge amount cannot wrap).
inline bool CanGetMore(ItemSystem::Inventory& inventory, const ItemSystem::ItemManager& items, int itemId,
                       int amount) {
  ItemSystem::IItem& item = RequireItem(items, itemId);
  return static_cast<std::int64_t>(item.Max()) >= static_cast<std::int64_t>(inventory.GetStock(item)) + amount;
}

}  // namespace Korvi::ShopSystem::detail

/*
 * Registers items as borrowed pointers and finds them by a scan in order of addition.
 */
#include "framework/economy/items/ItemManager.h"

#include <algorithm>

namespace Korvi::ItemSystem {

void ItemManager::AddItem(IItem& item) {
  // Compares addresses, not ids, so two objects sharing an id both stay listed.
  if (std::find(_items.begin(), _items.end(), &item) == _items.end()) _items.push_back(&item);
}

IItem* ItemManager::GetItemById(int id) const {
  for (IItem* item : _items)
    if (item->Id() == id) return item;
  return nullptr;
}

IItem* ItemManager::GetItemByName(const std::string& name) const {
  for (IItem* item : _items)
    if (item->Name() == name) return item;
  return nullptr;
}

}  // namespace Korvi::ItemSystem

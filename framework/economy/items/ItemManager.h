#pragma once
#include <string>
#include <typeinfo>
#include <vector>

#include "framework/economy/items/IItem.h"

namespace Korvi::ItemSystem {

// The registry of every item definition (simple items and skins), in the order
// they were added. It does not own them: their assets live for the whole run.
class ItemManager {
 public:
  // Adding the same object again keeps one entry.
  void AddItem(IItem& item);

  // The first registered item with that id / exact name, or null.
  IItem* GetItemById(int id) const;
  IItem* GetItemByName(const std::string& name) const;

  // The same search as a T; a found item that is not a T throws std::bad_cast.
  template <typename T>
  T* GetItemById(int id) const {
    return As<T>(GetItemById(id));
  }
  template <typename T>
  T* GetItemByName(const std::string& name) const {
    return As<T>(GetItemByName(name));
  }

  const std::vector<IItem*>& Items() const { return _items; }

 private:
  template <typename T>
  static T* As(IItem* item) {
    if (!item) return nullptr;
    T* typed = dynamic_cast<T*>(item);
    if (!typed) throw std::bad_cast();
    return typed;
  }

  std::vector<IItem*> _items;
};

}  // namespace Korvi::ItemSystem

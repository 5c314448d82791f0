#pragma once
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>

#include "engine/reactive/ReactiveProperty.h"
#include "engine/reactive/Subscription.h"
#include "framework/save/ISaveable.h"
#include "skin_model/model/EquippableItem.h"
#include "skin_model/model/KeyNotFoundException.h"

namespace zolt {

// The items in use, one per named slot ("skin" holds the equipped skin), saved
// under "equipment" as slot name -> item id.
class Equipment : public Korvi::Save::ISaveable {
 public:
  using ItemPtr = std::shared_ptr<EquippableItem>;
  // Turns a saved id back into an item; null for an unknown id.
  using ItemById = std::function<ItemPtr(int id)>;

  // Without `itemById` the equipment can read no record back, so it writes none
  // either: a stand-in that only dresses a scene (the default skin of a bare board)
  // must never overwrite the player's "equipment" with its own slot.
  explicit Equipment(ItemById itemById = {}) : itemById_(std::move(itemById)) {}

  template <typename T>
  void AddSlotTypeConstraint(const std::string& slotName) {
    _typeConstraints.insert_or_assign(slotName, std::type_index(typeid(T)));
  }

  // An item of another type than the slot's constraint is refused with an error log.
  // Every change of a slot's item, its first filling included, saves the equipment
  // (one that keeps the record, see the constructor).
  void EquipItem(const std::string& slotName, ItemPtr item);
  // KeyNotFoundException for a slot never filled.
  ItemPtr GetItem(const std::string& slotName) const;
  template <typename T>
  std::shared_ptr<T> GetItem(const std::string& slotName) const {
    return std::dynamic_pointer_cast<T>(GetItem(slotName));
  }
  engine::ReadOnlyReactiveProperty<ItemPtr> GetReactiveItem(const std::string& slotName) const;
  // The slot's item as T (null for another type): the current one at once, then each change.
  template <typename T>
  engine::Observable<std::shared_ptr<T>> GetReactiveItem(const std::string& slotName) const {
    return GetReactiveItem(slotName).Select([](const ItemPtr& i) { return std::dynamic_pointer_cast<T>(i); });
  }
  bool IsSlotEmpty(const std::string& slotName) const { return !_slots.contains(slotName); }
  // The registered item with that id, or null.
  ItemPtr FindItem(int id) const { return itemById_ ? itemById_(id) : nullptr; }
  bool KeepsRecord() const { return static_cast<bool>(itemById_); }

  std::string Key() const override { return "equipment"; }
  Korvi::Save::SaveDict GetSaveData() override;
  void Load(const Korvi::Save::SaveDict* saveData) override;

 private:
  struct Slot {
    std::unique_ptr<engine::ReactiveProperty<ItemPtr>> holder;
    engine::Subscription saveOnChange;
  };
  Slot& SlotOf(const std::string& slotName) const;
  // The class name without its namespaces, as the error log shows it.
  static std::string TypeName(std::type_index type);

  ItemById itemById_;
  std::map<std::string, Slot> _slots;
  std::map<std::string, std::type_index> _typeConstraints;
};

}  // namespace zolt

/*
 * Keeps one observable item per named slot and converts the slots to a record of item ids and
 * back. EquipItem does the writing, for Load as well: it checks the slot's type constraint,
 * creates the slot on its first filling and sets the holder, whose changes trigger a save when an
 * id lookup was given. The getters go through SlotOf, so they throw until the slot has been filled
 * once.
 */
#include "skin_model/model/Equipment.h"

#include <cxxabi.h>

#include <cstdlib>

#include "engine/core/Log.h"
#include "framework/economy/SaveConvert.h"
#include "framework/save/SaveExceptions.h"
#include "framework/save/SaveManager.h"

namespace zolt {

Equipment::Slot& Equipment::SlotOf(const std::string& slotName) const {
  auto it = _slots.find(slotName);
  if (it == _slots.end()) throw KeyNotFoundException("Equipment :: no slot " + slotName);
  return const_cast<Slot&>(it->second);
}

std::string Equipment::TypeName(std::type_index type) {
  int status = 0;
  char* raw = abi::__cxa_demangle(type.name(), nullptr, nullptr, &status);
  std::string name = status == 0 && raw ? raw : type.name();
  std::free(raw);  // allocated by the demangler
  // Keeps what follows the last "::", so "zolt::IntegratedSkin" becomes "IntegratedSkin".
  const size_t colon = name.rfind("::");
  return colon == std::string::npos ? name : name.substr(colon + 2);
}

void Equipment::EquipItem(const std::string& slotName, ItemPtr item) {
  if (auto c = _typeConstraints.find(slotName); c != _typeConstraints.end()) {
    // typeid on the object gives its runtime type and the comparison is exact, so a subclass of
    // the required type is refused too. A null item counts as void, so a constrained slot can't be
    // emptied with null.
    const std::type_index actual = item ? std::type_index(typeid(*item)) : std::type_index(typeid(void));
    if (actual != c->second) {
      engine::Log::Error("Equipment :: Equipment slot {0} requires type {1}. Item {2} not equipped.", slotName,
                         TypeName(c->second), item ? item->Name() : std::string("null"));
      return;
    }
  }
  auto it = _slots.find(slotName);
  if (it == _slots.end()) {
    Slot slot;
    slot.holder = std::make_unique<engine::ReactiveProperty<ItemPtr>>(nullptr);
    // Skip(1) passes over the null the holder starts with, so creating the slot saves nothing; the
    // SetValue at the end brings the first save.
    if (KeepsRecord())
      slot.saveOnChange =
          slot.holder->Skip(1).Subscribe([this](const ItemPtr&) { Korvi::Save::SaveManager::Save(*this); });
    it = _slots.emplace(slotName, std::move(slot)).first;
  }
  it->second.holder->SetValue(item);
}

Equipment::ItemPtr Equipment::GetItem(const std::string& slotName) const { return SlotOf(slotName).holder->Value(); }

engine::ReadOnlyReactiveProperty<Equipment::ItemPtr> Equipment::GetReactiveItem(const std::string& slotName) const {
  return SlotOf(slotName).holder->AsReadOnly();
}

Korvi::Save::SaveDict Equipment::GetSaveData() {
  Korvi::Save::SaveDict d;
  // A slot holding null is left out of the record, so a later Load doesn't touch it.
  for (auto& [name, slot] : _slots)
    if (slot.holder->Value()) d.Set(name, int32_t{slot.holder->Value()->Id()});
  return d;
}

void Equipment::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData || !itemById_) return;
  for (auto& [name, value] : *saveData) {
    // Older files may hold the id in another number type: convert it as the
    // platform's Convert would; a value that is no id skips only its slot.
    int32_t id = 0;
    try {
      id = Korvi::SaveConvert::ToInt32(value);
    } catch (const Korvi::Save::InvalidCastException& e) {
      engine::Log::Warning("Equipment :: slot " + name + " holds no item id (" + e.what() + "); skipped");
      continue;
    }
    // Going through EquipItem applies the type constraints to loaded items as well. An id the
    // lookup doesn't know leaves the slot as it was.
    if (ItemPtr item = itemById_(id)) EquipItem(name, item);
  }
}

}  // namespace zolt

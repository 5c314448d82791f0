#pragma once
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/economy/items/IInventory.h"
#include "framework/save/ISaveable.h"

namespace Korvi::ItemSystem {

// How many of each item the player owns, by item id, saved as "inventory_stocks"
// {decimal id: Int32 count} after every change. An id gets a 0 entry the first
// time anything touches it.
class Inventory : public IInventory, public Save::ISaveable {
 public:
  Inventory() = default;
  Inventory(const Inventory&) = delete;
  Inventory& operator=(const Inventory&) = delete;

  // Loads the stored table, then saves on every stock event (before any listener
  // that subscribes later).
  void Initialize();

  engine::Event<const InventoryUpdatedPayload&>& OnStockUpdated() override { return _onStockUpdated; }
  // count = clamp(count + amount, 0, item.Max()); the event fires even when nothing
  // changed and carries the amount asked for.
  void Obtain(const IItem& item, int amount, int actionId) override;
  // False, with no event, when the stock is short or the amount is negative.
  bool Consume(const IItem& item, int amount, int actionId) override;
  int GetStock(const IItem& item) override;

  std::string Key() const override { return "inventory_stocks"; }
  Save::SaveDict GetSaveData() override;
  // Replaces the whole table with the stored one.
  void Load(const Save::SaveDict* saveData) override;

 private:
  int& Entry(int id);

  std::vector<std::pair<int, int>> _stocks;  // in the order ids were first touched
  std::unordered_map<int, size_t> _index;
  engine::Event<const InventoryUpdatedPayload&> _onStockUpdated;
  engine::Subscription _saveOnUpdate;
};

}  // namespace Korvi::ItemSystem

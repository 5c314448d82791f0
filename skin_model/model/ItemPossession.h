#pragma once
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/IItem.h"

namespace zolt {

// Whether the player owns an item now. In the app it is the features' checker,
// which also counts running time limits.
class IItemPossessionChecker {
 public:
  virtual ~IItemPossessionChecker() = default;
  virtual bool CheckPossession(const Korvi::ItemSystem::IItem& item) const = 0;
};

// Owned = a stock above 0 (no time limits).
class StockPossessionChecker : public IItemPossessionChecker {
 public:
  explicit StockPossessionChecker(Korvi::ItemSystem::IInventory& inventory) : inventory_(inventory) {}
  bool CheckPossession(const Korvi::ItemSystem::IItem& item) const override { return inventory_.GetStock(item) > 0; }

 private:
  Korvi::ItemSystem::IInventory& inventory_;
};

}  // namespace zolt

#pragma once
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/IItem.h"
#include "framework/economy/items/ItemManager.h"

namespace zolt {

class TimeLimitItemManager;

// Whether an item is owned now: a stock above 0, or a time limit still ahead.
// PossessionStateUpdated follows every stock update and every limit set or reached.
class ItemPossessionChecker {
 public:
  ItemPossessionChecker() = default;
  ItemPossessionChecker(const ItemPossessionChecker&) = delete;
  ItemPossessionChecker& operator=(const ItemPossessionChecker&) = delete;

  engine::Event<Korvi::ItemSystem::IItem&, bool>& PossessionStateUpdated() { return _possessionStateUpdated; }

  void Initialize(Korvi::ItemSystem::ItemManager& itemManager, Korvi::ItemSystem::IInventory& inventory,
                  TimeLimitItemManager& timeLimitItemManager);
  bool CheckPossession(const Korvi::ItemSystem::IItem& item);

 private:
  void Raise(Korvi::ItemSystem::IItem& item);

  engine::Event<Korvi::ItemSystem::IItem&, bool> _possessionStateUpdated;
  Korvi::ItemSystem::IInventory* _inventory = nullptr;
  Korvi::ItemSystem::ItemManager* _itemManager = nullptr;
  TimeLimitItemManager* _timeLimitItemManager = nullptr;
  engine::Subscription _onStockUpdated, _onTimeLimitReached, _onTimeLimitSet;
};

}  // namespace zolt

/*
 * Works out whether an item is owned from its stock and its time limit, and announces the answer
 * again when either source reports a change. Initialize must come first, as CheckPossession uses
 * the stored pointers unchecked.
 */
#include "features/items/ItemPossessionChecker.h"

#include "features/items/TimeLimitItemManager.h"
#include "framework/time/DeviceClock.h"

namespace zolt {

using Korvi::ItemSystem::IItem;

void ItemPossessionChecker::Initialize(Korvi::ItemSystem::ItemManager& itemManager,
                                       Korvi::ItemSystem::IInventory& inventory,
                                       TimeLimitItemManager& timeLimitItemManager) {
  // Stored before subscribing, since the handlers read all three; the objects must outlive this
  // checker.
  _itemManager = &itemManager;
  _inventory = &inventory;
  _timeLimitItemManager = &timeLimitItemManager;
  _onStockUpdated = inventory.OnStockUpdated().Subscribe([this](const Korvi::ItemSystem::InventoryUpdatedPayload& p) {
    // Stock of an id the registry does not know (yet) has no item to report.
    if (IItem* item = _itemManager->GetItemById(p.itemId)) Raise(*item);
  });
  _onTimeLimitReached = timeLimitItemManager.TimeLimitReached().Subscribe([this](IItem& item) { Raise(item); });
  _onTimeLimitSet = timeLimitItemManager.TimeLimitSet().Subscribe([this](IItem& item) { Raise(item); });
}

bool ItemPossessionChecker::CheckPossession(const IItem& item) {
  if (_inventory->GetStock(item) > 0) return true;
  // Strictly later: a limit equal to the current time counts as expired.
  return _timeLimitItemManager->GetTimeLimit(item) > Korvi::DeviceClock::UtcNow();
}

// Computed afresh, so stock falling to 0 under a running limit still reports true.
void ItemPossessionChecker::Raise(IItem& item) { _possessionStateUpdated.Invoke(item, CheckPossession(item)); }

}  // namespace zolt

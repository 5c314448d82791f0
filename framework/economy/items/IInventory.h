/*
 * Contract for an item stock: amounts go in through Obtain and out through Consume, which answers
 * with a bool, and listeners subscribe to the event OnStockUpdated returns.
 */
#pragma once
#include "engine/reactive/Reactive.h"
#include "framework/economy/items/InventoryUpdatedPayload.h"

namespace Korvi::ItemSystem {

class IItem;

class IInventory {
 public:
  virtual ~IInventory() = default;
  virtual engine::Event<const InventoryUpdatedPayload&>& OnStockUpdated() = 0;
  virtual void Obtain(const IItem& item, int amount, int actionId) = 0;
  virtual bool Consume(const IItem& item, int amount, int actionId) = 0;
  virtual int GetStock(const IItem& item) = 0;
};

}  // namespace Korvi::ItemSystem

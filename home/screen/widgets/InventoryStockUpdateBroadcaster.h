#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "framework/economy/items/IInventory.h"

namespace zolt {

// Puts every stock change of the inventory on the event bus as an ItemEvent, which
// the analytics loggers read. Built once at boot for the whole run.
class InventoryStockUpdateBroadcaster : public engine::Component {
 public:
  explicit InventoryStockUpdateBroadcaster(Korvi::ItemSystem::IInventory& inventory) : _inventory(inventory) {}

  // Creates the broadcaster on an object of the run-long scene.
  static InventoryStockUpdateBroadcaster& Build(Korvi::ItemSystem::IInventory& inventory);

 protected:
  void Awake() override;

 private:
  Korvi::ItemSystem::IInventory& _inventory;
  engine::Subscription _stockUpdated;
};

}  // namespace zolt

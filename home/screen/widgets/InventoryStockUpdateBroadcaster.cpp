/*
 * Creates a component that listens to the inventory from Awake on and turns each stock payload
 * into an ItemEvent broadcast.
 */
#include "home/screen/widgets/InventoryStockUpdateBroadcaster.h"

#include <stdexcept>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/economy/items/InventoryUpdatedPayload.h"

namespace zolt {

// The component keeps only a reference, so the inventory must outlive it. Without a running engine
// there is no scene to hold the object, hence the throw.
InventoryStockUpdateBroadcaster& InventoryStockUpdateBroadcaster::Build(Korvi::ItemSystem::IInventory& inventory) {
  engine::Engine* e = engine::Engine::Current();
  if (!e) throw std::logic_error("InventoryStockUpdateBroadcaster::Build needs a running engine");
  return e->PersistentScene().CreateObject("InventoryStockUpdateBroadcaster")
      .AddComponent<InventoryStockUpdateBroadcaster>(inventory);
}

void InventoryStockUpdateBroadcaster::Awake() {
  _stockUpdated = _inventory.OnStockUpdated().Subscribe([](const Korvi::ItemSystem::InventoryUpdatedPayload& p) {
    EventBroadcaster::Broadcast(ItemEvent(p.itemId, p.amount, p.preStock, p.stock, p.actionId));
  });
}

}  // namespace zolt

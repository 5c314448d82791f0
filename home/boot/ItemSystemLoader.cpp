/*
 * Fills the item registry and starts the objects that work on it, in a single pass without
 * awaiting. Skins go in before the inventory is initialized, and the possession checker comes
 * after the inventory and the time limits because it is handed both. The raw pointers must be set
 * before the load runs.
 */
#include "home/boot/ItemSystemLoader.h"

#include <stdexcept>
#include <string>

#include "features/items/ItemPossessionChecker.h"
#include "features/items/TimeLimitItemManager.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/ItemManager.h"
#include "framework/economy/items/SimpleItem.h"
#include "home/screen/widgets/InventoryStockUpdateBroadcaster.h"
#include "shell_base/analytics/ActionIdTable.h"
#include "skin_model/model/SkinInfoTable.h"
#include "skin_model/model/SkinManager.h"

namespace zolt {

namespace {
// Turns a pointer that was not set into an exception naming it, instead of a null dereference
// later.
template <typename T>
T& Need(T* p, const char* what) {
  if (!p) throw std::logic_error(std::string("ItemSystemLoader :: ") + what + " is not set");
  return *p;
}
}  // namespace

engine::Task<> ItemSystemLoader::LoadSelf() {
  Korvi::ItemSystem::ItemManager& items = Need(_itemManager, "the item manager");
  Korvi::ItemSystem::Inventory& inventory = Need(_inventory, "the inventory");
  if (_skinInfoTable) {
    for (const SkinInfo& info : _skinInfoTable->skinInfos) {
      if (!info.skin) continue;
      items.AddItem(*info.skin);
      SkinManager::AddSkin(info.skin);
      // Skins are entered in this table under their event id, the simple items below under their
      // name.
      ActionIdTable::AddId(info.skin->Id(), info.skin->EventId());
    }
  }
  inventory.Initialize();
  // Every boot; the stock is clamped, so an owned default skin stays at one.
  for (const auto& skin : _defaultSkins)
    if (skin) inventory.Obtain(*skin, 1, -1);
  TimeLimitItemManager& timeLimits = Need(_timeLimitItemManager, "the time-limit manager");
  timeLimits.Initialize(items);
  Need(_itemPossessionChecker, "the possession checker").Initialize(items, inventory, timeLimits);
  for (Korvi::ItemSystem::SimpleItem* item : _simpleItems) {
    if (!item) continue;
    items.AddItem(*item);
    ActionIdTable::AddId(item->Id(), item->Name());
  }
  // Last, so the default-skin grants above are not reported.
  InventoryStockUpdateBroadcaster::Build(inventory);
  // Nothing is awaited above; this statement is what makes the body a coroutine.
  co_return;
}

}  // namespace zolt

/*
 * Grants the item first and notifies afterwards, so OnUnboxed listeners run once Obtain has
 * returned; Unbox does not consult IsAvailable.
 */
#include "framework/economy/shop/modules/SingleItem.h"

#include "framework/economy/shop/modules/BundleItems.h"

namespace Korvi::ShopSystem {

bool SingleItem::IsAvailable() { return detail::CanGetMore(*_inventory, *_itemManager, _itemId, _amount); }

void SingleItem::Unbox() {
  _inventory->Obtain(detail::RequireItem(*_itemManager, _itemId), _amount, _actionId);
  OnUnboxed.Invoke();
}

}  // namespace Korvi::ShopSystem

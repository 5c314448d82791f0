/*
 * Builds a shop's catalog, restores it and saves it on status changes.
 */
#include "framework/economy/shop/Shop.h"

#include "framework/economy/shop/Product.h"
#include "framework/save/SaveManager.h"

namespace Korvi::ShopSystem {

void Shop::Initialize(const std::vector<std::shared_ptr<Product>>& products) {
  // Old subscriptions go first: they hold a raw pointer to the catalog replaced next.
  _statusSubscriptions.clear();
  _catalog = std::make_unique<Catalog>(_name, products);
  // Loading raises OnUpdated, so subscribing earlier would save half-restored statuses.
  Save::SaveManager::Load(*_catalog);
  Catalog* catalog = _catalog.get();
  for (const auto& p : catalog->Products())
    _statusSubscriptions.push_back(p->Status().OnUpdated.Subscribe([catalog] { Save::SaveManager::Save(*catalog); }));
}

}  // namespace Korvi::ShopSystem

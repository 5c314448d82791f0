#pragma once
#include <utility>
#include <vector>

#include "engine/reactive/Reactive.h"
#include "framework/economy/shop/IBundleModule.h"

namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem

namespace Korvi::ShopSystem {

// Draws one of its entries that still fit, by weight. It gives nothing itself:
// the listener of OnUnboxed hands the drawn entry over.
class PickUpBundle : public IBundleModule {
 public:
  struct Entry {
    int itemId;
    int amount;
    int weight;
  };
  using Pick = std::pair<int, int>;  // item id, amount

  class UnboxResult {
   public:
    UnboxResult(const PickUpBundle& bundle, Pick picked) : Picked(picked), _bundle(&bundle) {}
    // The entries that fit, worked out from the bundle each time it is read.
    std::vector<Pick> Candidates() const;
    Pick Picked;

   private:
    const PickUpBundle* _bundle;
  };

  PickUpBundle(std::vector<Entry> itemList, ItemSystem::Inventory& inventory,
               const ItemSystem::ItemManager& itemManager)
      : _itemList(std::move(itemList)), _inventory(&inventory), _itemManager(&itemManager) {}

  const std::vector<Entry>& ItemList() const { return _itemList; }

  // The item's Max is at least its stock + amount.
  bool CanGetMore(int itemId, int amount) const;
  bool IsAvailable() override;
  void Unbox() override;

  engine::Event<const UnboxResult&> OnUnboxed;

 private:
  std::vector<Entry> FittingEntries() const;

  std::vector<Entry> _itemList;
  ItemSystem::Inventory* _inventory;
  const ItemSystem::ItemManager* _itemManager;
};

}  // namespace Korvi::ShopSystem

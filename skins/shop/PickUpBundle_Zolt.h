#pragma once
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/reactive/Event.h"
#include "framework/economy/shop/IBundleModule.h"

namespace Korvi::ItemSystem {
class Inventory;
class ItemManager;
}  // namespace Korvi::ItemSystem

namespace zolt {

class IItemPossessionChecker;

// Gives one item the player does not own yet: the first priority id that is still
// missing, else a draw by weight among the entries not owned.
class PickUpBundle_Zolt : public Korvi::ShopSystem::IBundleModule {
 public:
  struct Entry {
    int32_t itemId;
    int32_t amount;
    int32_t weight;
  };
  struct UnboxResult {
    std::vector<std::pair<int, int>> Candidates;  // item id, amount
    int Picked;
  };
  // An integer from 1 to total inclusive.
  using Roll = std::function<int(int total)>;

  // Without a roll, the engine's random.
  PickUpBundle_Zolt(std::vector<Entry> itemList, std::vector<int32_t> priorityList,
                    Korvi::ItemSystem::Inventory& inventory, const Korvi::ItemSystem::ItemManager& itemManager,
                    const IItemPossessionChecker& itemPossessionChecker, Roll roll = {});

  const std::vector<Entry>& ItemList() const { return _itemList; }

  // True when the player does not own the item; the amount plays no part.
  bool CanGetMore(int itemId, int amount = 1) const;
  bool IsAvailable() override;
  // Gives nothing when every entry is owned. A priority id without an entry in the
  // list is a data error (std::out_of_range).
  void Unbox() override;

  engine::Event<const UnboxResult&> OnUnboxed;

 private:
  void ObtainItem(const Entry& entry, const std::vector<Entry>& candidates);

  std::vector<Entry> _itemList;
  std::vector<int32_t> _priorityList;
  Korvi::ItemSystem::Inventory* _inventory;
  const Korvi::ItemSystem::ItemManager* _itemManager;
  const IItemPossessionChecker* _itemPossessionChecker;
  Roll _roll;
};

}  // namespace zolt

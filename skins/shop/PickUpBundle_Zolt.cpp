/*
 * Picks one item the player lacks and puts it into the inventory. Unbox tries the priority ids in
 * order, then falls back to a weighted draw over the missing entries; both ways end in ObtainItem,
 * which also reports the result. Possession is asked for anew on each call, so nothing about
 * earlier picks is stored here.
 */
#include "skins/shop/PickUpBundle_Zolt.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/core/Random.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/shop/modules/BundleItems.h"
#include "skin_model/model/ItemPossession.h"

namespace zolt {

PickUpBundle_Zolt::PickUpBundle_Zolt(std::vector<Entry> itemList, std::vector<int32_t> priorityList,
                                     Korvi::ItemSystem::Inventory& inventory,
                                     const Korvi::ItemSystem::ItemManager& itemManager,
                                     const IItemPossessionChecker& itemPossessionChecker, Roll roll)
    : _itemList(std::move(itemList)),
      _priorityList(std::move(priorityList)),
      _inventory(&inventory),
      _itemManager(&itemManager),
      _itemPossessionChecker(&itemPossessionChecker),
      _roll(std::move(roll)) {
  // Range's upper bound is exclusive, hence total + 1 to make total itself reachable.
  if (!_roll) _roll = [](int total) { return engine::Random::Global().Range(1, total + 1); };
}

bool PickUpBundle_Zolt::CanGetMore(int itemId, int /*amount*/) const {
  return !_itemPossessionChecker->CheckPossession(Korvi::ShopSystem::detail::RequireItem(*_itemManager, itemId));
}

bool PickUpBundle_Zolt::IsAvailable() {
  return std::any_of(_itemList.begin(), _itemList.end(), [this](const Entry& e) { return CanGetMore(e.itemId); });
}

void PickUpBundle_Zolt::Unbox() {
  for (int32_t id : _priorityList) {
    // An owned id is skipped before its entry is looked up, so an id without an entry throws only
    // while the item is missing.
    if (!CanGetMore(id)) continue;
    auto it = std::find_if(_itemList.begin(), _itemList.end(), [id](const Entry& e) { return e.itemId == id; });
    if (it == _itemList.end())
      throw std::out_of_range("PickUpBundle_Zolt :: priority item " + std::to_string(id) + " has no entry");
    // The priority path reports the full item list as candidates, owned entries included; the draw
    // below reports only the missing ones.
    ObtainItem(*it, _itemList);
    return;
  }
  std::vector<Entry> candidates;
  // Summed in 64 bits, as several large int32 weights could overflow an int.
  int64_t total = 0;
  for (const Entry& e : _itemList)
    if (CanGetMore(e.itemId)) {
      candidates.push_back(e);
      // A negative weight counts as 0, here and in the walk below, so both sums agree.
      total += std::max(0, e.weight);
    }
  if (candidates.empty() || total <= 0) return;
  // Capped one below the int maximum because the default roll adds 1 to the total.
  const int r = _roll(static_cast<int>(std::min<int64_t>(total, std::numeric_limits<int>::max() - 1)));
  int64_t sum = 0;
  for (const Entry& e : candidates) {
    sum += std::max(0, e.weight);
    // Weights 1, 3, 2 give a total of 6: a roll of 1 takes the first entry, 2 to 4 the second, 5
    // or 6 the third. An entry of weight 0 is not drawn, as it never lifts the sum to the roll.
    if (sum >= r) {
      ObtainItem(e, candidates);
      return;
    }
  }
}

void PickUpBundle_Zolt::ObtainItem(const Entry& entry, const std::vector<Entry>& candidates) {
  // The item is handed over before the event, so listeners already find it obtained.
  _inventory->Obtain(Korvi::ShopSystem::detail::RequireItem(*_itemManager, entry.itemId), entry.amount, -1);
  // The candidate list is built only when someone listens.
  if (OnUnboxed.HasSubscribers()) {
    UnboxResult result{{}, entry.itemId};
    for (const Entry& c : candidates) result.Candidates.emplace_back(c.itemId, c.amount);
    OnUnboxed.Invoke(result);
  }
}

}  // namespace zolt

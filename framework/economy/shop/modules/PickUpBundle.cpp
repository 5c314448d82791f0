/*
 * Picks one entry at random, in proportion to its weight, among those the inventory can still
 * take. What fits is worked out afresh on each call, so availability and the draw both follow the
 * current stock. The draw itself changes no stock and only announces the pick.
 */
#include "framework/economy/shop/modules/PickUpBundle.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/Random.h"
#include "framework/economy/shop/modules/BundleItems.h"

namespace Korvi::ShopSystem {

bool PickUpBundle::CanGetMore(int itemId, int amount) const {
  return detail::CanGetMore(*_inventory, *_itemManager, itemId, amount);
}

bool PickUpBundle::IsAvailable() {
  return std::any_of(_itemList.begin(), _itemList.end(), [this](const Entry& e) { return CanGetMore(e.itemId, e.amount); });
}

std::vector<PickUpBundle::Entry> PickUpBundle::FittingEntries() const {
  std::vector<Entry> out;
  for (const Entry& e : _itemList)
    if (CanGetMore(e.itemId, e.amount)) out.push_back(e);
  return out;
}

std::vector<PickUpBundle::Pick> PickUpBundle::UnboxResult::Candidates() const {
  std::vector<Pick> out;
  for (const Entry& e : _bundle->FittingEntries()) out.emplace_back(e.itemId, e.amount);
  return out;
}

void PickUpBundle::Unbox() {
  std::vector<Entry> candidates = FittingEntries();
  std::int64_t total = 0;
  for (const Entry& e : candidates) total += e.weight;
  // When nothing fits, or the weights sum to zero or less, the call ends without raising
  // OnUnboxed.
  if (candidates.empty() || total <= 0) return;
  // r in 1..total; the engine's integer range excludes its upper bound.
  const int top = static_cast<int>(std::min<std::int64_t>(total, std::numeric_limits<int>::max() - 1));
  const int r = engine::Random::Global().Range(1, top + 1);
  std::int64_t sum = 0;
  for (const Entry& e : candidates) {
    // Weights 1, 3 and 6 total 10: r = 4 passes the first entry (sum 1) and stops at the second
    // (sum 4), which wins for r from 2 to 4.
    sum += e.weight;
    if (sum >= r) {
      detail::RequireItem(*_itemManager, e.itemId);
      OnUnboxed.Invoke(UnboxResult(*this, Pick{e.itemId, e.amount}));
      return;
    }
  }
}

}  // namespace Korvi::ShopSystem

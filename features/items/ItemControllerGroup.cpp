/*
 * Adds up the coin purchases of the listed items and hands the total back to each of them, so that
 * buying one item can move the price of the others. Uses of the items are merged into one notice
 * on the same subscription set.
 */
#include "features/items/ItemControllerGroup.h"

#include <algorithm>
#include <cstdint>

#include "engine/reactive/Combine.h"

#include "features/items/ItemController.h"

namespace zolt {

ItemControllerGroup::ItemControllerGroup(std::vector<ItemController*> itemControllers)
    : _itemControllers(std::move(itemControllers)) {
  // Nulls are dropped once here because the later loops dereference the pointers unchecked.
  std::erase(_itemControllers, nullptr);
}

ItemControllerGroup::~ItemControllerGroup() = default;

void ItemControllerGroup::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Each counter's change (forced ones too) recomputes the sum.
  std::vector<engine::Observable<int>> counters;
  for (ItemController* c : _itemControllers) counters.push_back(c->CountUsedThisGame().AsObservable());
  subscriptions_.Add(engine::CombineLatest(std::move(counters)).Subscribe([this](const std::vector<int>& values) {
    // Summed in 64 bits, then capped: 2147483647 + 1 stays 2147483647 instead of wrapping to a
    // negative total.
    long long sum = 0;
    for (int v : values) sum += v;
    _totalItemCount.SetValue(static_cast<int>(std::min<long long>(sum, INT32_MAX)));
  }));
  // A second loop, so the total each item receives is already wired to all the counters.
  for (ItemController* c : _itemControllers) {
    c->Initialize(TotalItemCount());
    subscriptions_.Add(c->OnUse.Subscribe([this](UseItemInGameEvent::Type) { _onUseItem.OnNext(engine::Unit{}); }));
  }
}

std::vector<ItemController*> ItemControllerGroup::GetItemControllersCanSaveGame() const {
  std::vector<ItemController*> out;
  for (ItemController* c : _itemControllers)
    if (c->Available.Value() && c->CanSaveGame()) out.push_back(c);
  return out;
}

}  // namespace zolt

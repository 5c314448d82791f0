#include "features/items/ItemControllerGroup.h"

#include <algorithm>

#include "features/items/ItemController.h"

namespace zolt {

ItemControllerGroup::ItemControllerGroup(std::vector<ItemController*> itemControllers)
    : _itemControllers(std::move(itemControllers)) {
  std::erase(_itemControllers, nullptr);
}

ItemControllerGroup::~ItemControllerGroup() = default;

void ItemControllerGroup::Initialize() {
  if (initialized_) return;
  initialized_ = true;
  // Each counter's change (forced ones too) recomputes the sum.
  for (ItemController* c : _itemControllers)
    subscriptions_.Add(c->CountUsedThisGame().Subscribe([this](int) { UpdateTotal(); }));
  for (ItemController* c : _itemControllers) {
    c->Initialize(TotalItemCount());
    subscriptions_.Add(c->OnUse.Subscribe([this](UseItemInGameEvent::Type) { _onUseItem.OnNext(engine::Unit{}); }));
  }
}

void ItemControllerGroup::UpdateTotal() {
  long long sum = 0;
  for (ItemController* c : _itemControllers) sum += c->CountUsedThisGame().Value();
  _totalItemCount.SetValue(static_cast<int>(std::min<long long>(sum, INT32_MAX)));
}

std::vector<ItemController*> ItemControllerGroup::GetItemControllersCanSaveGame() const {
  std::vector<ItemController*> out;
  for (ItemController* c : _itemControllers)
    if (c->Available.Value() && c->CanSaveGame()) out.push_back(c);
  return out;
}

}  // namespace zolt

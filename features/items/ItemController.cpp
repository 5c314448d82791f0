/*
 * Keeps an item's stock, price and availability up to date, and carries out its use. Initialize
 * ties the price to a total count and a recorded first-use flag; Start watches the inventory and
 * the currency, and each change re-evaluates Available. TryUseItem takes from stock first and from
 * coins second, then runs the item's effect and announces how it was paid. Only the use counter
 * goes into the save data here.
 */
#include "features/items/ItemController.h"

#include <climits>
#include <cmath>
#include <stdexcept>

#include "engine/reactive/Combine.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/items/IInventory.h"
#include "framework/economy/items/IItem.h"
#include "framework/economy/items/InventoryUpdatedPayload.h"

namespace zolt {

ItemController::ItemController(Wiring wiring)
    : _coin(wiring.coin), _currencyManager(wiring.currencyManager), _inventory(wiring.inventory), _item(wiring.item) {
  if (!_coin || !_currencyManager || !_inventory || !_item)
    throw std::invalid_argument("ItemController :: the coin, the currency manager, the inventory and the item are needed");
}

ItemController::~ItemController() = default;

const std::string& ItemController::Name() const { return _item->Name(); }

void ItemController::Awake() {
  // The remote value of this moment; fixed for the life of the scene.
  _defaultPrice = GetDefaultPrice();
  OnAwake();
}

void ItemController::Initialize(engine::ReadOnlyReactiveProperty<int> totalItemCount) {
  // The record's key contains the item's name, so each item has its own free first use.
  _haveUsedOnce = std::make_unique<Korvi::RecordBoolProperty>("have_used_" + ItemName(), false);
  costWatch_.Clear();
  // The flag's value is dropped because GetCost reads it itself; it is combined so that the first
  // use triggers a new price.
  costWatch_.Add(engine::CombineLatest(totalItemCount, *_haveUsedOnce, [](int total, bool) { return total; })
                     .Subscribe([this](int total) { _cost.SetValue(GetCost(total)); }));
  OnInitialize();
}

int ItemController::GetCost(int count) const {
  // Until a coin use has been recorded the price is 0, whatever the count.
  if (!_haveUsedOnce || !_haveUsedOnce->Value()) return 0;
  // The factor is the power taken as a double and truncated; large counts saturate
  // instead of overflowing.
  const double factor = std::pow(2.0, static_cast<double>(count));
  // A default price of 100 and a count of 3 give 800.
  const double price = static_cast<double>(_defaultPrice) * std::trunc(factor);
  // Compared as doubles before the cast, since converting an out-of-range double to int is
  // undefined.
  if (price >= static_cast<double>(INT_MAX)) return INT_MAX;
  if (price <= static_cast<double>(INT_MIN)) return INT_MIN;
  return static_cast<int>(price);
}

void ItemController::Start() {
  _itemStock.SetValue(_inventory->GetStock(*_item));
  managerWatch_.Clear();
  managerWatch_.Add(_inventory->OnStockUpdated().Subscribe([this](const Korvi::ItemSystem::InventoryUpdatedPayload& p) {
    if (p.itemId == _item->Id()) _itemStock.SetValue(p.stock);
  }));
  managerWatch_.Add(_currencyManager->OnCurrencyAmountUpdated.Subscribe(
      [this](const Korvi::Currency::ICurrencyType&, int) { UpdateAvailable(); }));
  managerWatch_.Add(
      engine::CombineLatest(_cost, _itemStock, [](int, int) { return engine::Unit{}; }).Subscribe([this](engine::Unit) {
        UpdateAvailable();
      }));
  OnStart();
}

void ItemController::OnDisable() { managerWatch_.Clear(); }

void ItemController::UpdateAvailable() {
  // Stock is enough by itself; the coins matter only when there is none.
  Available.SetValue(_itemStock.Value() > 0 || _currencyManager->HaveGreaterOrEqual(*_coin, _cost.Value()));
}

void ItemController::TryUseItem() {
  // Checked before anything is taken, so a use without effect costs nothing.
  if (!IsEffective()) return;
  UseItemInGameEvent::Type type = UseItemInGameEvent::Type::Stock;
  if (!_inventory->Consume(*_item, 1, ActionId_Consume())) {
    // A refused payment leaves here with the counter, the flag and the inventory unchanged by the
    // purchase.
    if (!_currencyManager->TryUse(*_coin, _cost.Value(), ActionId_Obtain(), _item->Id())) return;
    // The bought item passes through the inventory: a gain, then a use.
    _inventory->Obtain(*_item, 1, ActionId_Obtain());
    _inventory->Consume(*_item, 1, ActionId_Consume());
    if (HaveUsedOnce()) {
      _counter.SetValue(_counter.Value() + 1);
    } else {
      // The first coin use of all time is free and does not count.
      if (_haveUsedOnce) _haveUsedOnce->SetValue(true);
      // Notifies even if the counter is already 0, so its listeners still hear of this first use.
      _counter.SetValueAndForceNotify(0);
    }
    type = UseItemInGameEvent::Type::Coin;
  }
  // Stock, flag and counter are already settled when the effect runs, and listeners hear of the
  // use after it.
  Use();
  OnUse.Invoke(type);
}

Korvi::Save::SaveDict ItemController::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Set(KEY_COUNTER, static_cast<int32_t>(_counter.Value()));
  return d;
}

void ItemController::Load(const Korvi::Save::SaveDict* saveData) {
  // Missing save data or a missing key both start the counter at 0.
  const auto counter = saveData ? saveData->GetInt32(KEY_COUNTER) : std::nullopt;
  _counter.SetValueAndForceNotify(counter ? *counter : 0);
}

// Only the counter is reset; the first-use record stays, so the free use does not come back.
void ItemController::OnEnvironmentReset() { _counter.SetValueAndForceNotify(0); }

}  // namespace zolt

#include "features/loot/HomeProgressBar.h"

#include "engine/ui/Button.h"
#include "features/loot/HomeLootBoxOpenButton.h"
#include "features/loot/LootBoxOpener.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/ui/counters/ProgressBarUI.h"

namespace zolt {

void HomeProgressBar::OnEnable() { SyncProgressBar(); }

void HomeProgressBar::Start() {
  if (!_lootBoxOpenButton) return;
  _boundButton.Reset(_lootBoxOpenButton);
  _clickListener = _lootBoxOpenButton->onClick.AddListener([this] { OpenLootBox().Forget(); });
}

void HomeProgressBar::OnDestroy() {
  if (auto* button = _boundButton.get()) button->onClick.RemoveListener(_clickListener);
}

void HomeProgressBar::SyncProgressBar() {
  // Scene data may arrive after the object wakes; the next enable syncs then.
  if (!_lootBoxOpener || !_homeProgressBar || !_key || !_currencyManager) return;
  // Keys at or over the price read as a full bar, not as the next bar starting empty.
  _homeProgressBar->_allowOverflow = true;
  _homeProgressBar->SetMaxValue(_lootBoxOpener->GetKeyRequirement(0));
  _homeProgressBar->SetCurrentValue(_currencyManager->GetAmount(*_key));
  if (_homeLootBoxOpenButton) _homeLootBoxOpenButton->Emphasize(_lootBoxOpener->HaveEnoughKey());
}

engine::Task<> HomeProgressBar::OpenLootBox() {
  co_await engine::BindTo(LifetimeToken());
  if (!_lootBoxOpener || !_lootBoxOpener->HaveEnoughKey()) co_return;
  co_await _lootBoxOpener->OpenLootBox();
  SyncProgressBar();
}

}  // namespace zolt

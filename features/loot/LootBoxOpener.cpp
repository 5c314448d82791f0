/*
 * Compares the keys held with the next box's price and mirrors the answer in a dirty mark. Start
 * subscribes to balance updates, SyncMark sets or cleans the mark on those of the key currency,
 * and OnDestroy ends the subscription.
 */
#include "features/loot/LootBoxOpener.h"

#include "features/loot/LootBox.h"
#include "framework/dirtymark/DirtyMarkManager.h"
#include "framework/economy/currency/CurrencyManager.h"

namespace zolt {

void LootBoxOpener::Start() {
  if (!_currencyManager) return;
  _amountUpdated = _currencyManager->OnCurrencyAmountUpdated.Subscribe(
      [this](const Korvi::Currency::ICurrencyType& type, int) {
        // Currencies are matched by address, so _key has to point to the very object the manager
        // reports.
        if (&type == _key) SyncMark();
      });
  // Covers keys that already suffice before any update arrives.
  if (HaveEnoughKey()) Korvi::DirtyMarkManager::MarkDirty(kDirtyMarkId);
}

void LootBoxOpener::OnDestroy() { _amountUpdated.Dispose(); }

bool LootBoxOpener::HaveEnoughKey() const {
  if (!_lootBox || !_key || !_currencyManager) return false;
  // Meeting the price is enough: at round 0 it is 20, so 19 keys fail and 20 pass.
  return _currencyManager->GetAmount(*_key) >= _lootBox->GetKeyRequirement(0);
}

int LootBoxOpener::GetKeyRequirement(int offset) const { return _lootBox ? _lootBox->GetKeyRequirement(offset) : 0; }

engine::Task<std::pair<int, int>> LootBoxOpener::OpenLootBox() { co_return std::pair<int, int>{1, 1}; }

void LootBoxOpener::SyncMark() const {
  if (HaveEnoughKey())
    Korvi::DirtyMarkManager::MarkDirty(kDirtyMarkId);
  else
    Korvi::DirtyMarkManager::Clean(kDirtyMarkId);
}

}  // namespace zolt

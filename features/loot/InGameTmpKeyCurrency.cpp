/*
 * Refreshes the key counter on enable and sets its postfix to the next box's price, "/20" at round
 * 0.
 */
#include "features/loot/InGameTmpKeyCurrency.h"

#include <fmt/format.h>

#include "features/loot/LootBox.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/counters/CurrencyUi.h"

namespace zolt {

void InGameTmpKeyCurrency::OnEnable() {
  if (_currencyUi) _currencyUi->Sync();
  if (_counterText && _lootBox) _counterText->Postfix = fmt::format("/{0}", _lootBox->GetKeyRequirement(0));
}

}  // namespace zolt

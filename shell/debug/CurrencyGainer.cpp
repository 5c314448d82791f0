/*
 * Forwards test grants of currency, items and score to the game's own managers, using the amounts
 * set on the components. A grant is silently skipped while a reference it needs is null.
 */
#include "shell/debug/CurrencyGainer.h"

#include "core/scoring/ScoreController.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "framework/economy/items/IInventory.h"

namespace zolt {

void CurrencyGainer::Gain() {
  if (currencyManager && currencyType) currencyManager->Gain(*currencyType, amount, -1, -1);
}

void GetItem::Obtain() {
  if (inventory && item) inventory->Obtain(*item, amount, -1);
}

void GetScore::GainScore(int value) {
  if (scoreController) scoreController->GainScore(value);
}

}  // namespace zolt

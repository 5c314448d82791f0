/*
 * Charges a price picked from a list by a stored purchase level. A successful payment raises the
 * level and then refreshes the published price.
 */
#include "skins/shop/LeveledCurrencyPayment.h"

#include <algorithm>

#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

// The id is copied into _id before it is moved into _level; this relies on _id being declared
// first in the class.
LeveledCurrencyPayment::LeveledCurrencyPayment(std::string id, const Korvi::Currency::CurrencyType& currencyType,
                                               Korvi::Currency::ICurrencyManager& currencyManager,
                                               std::vector<int32_t> leveledPrices, int actionId, int actionSubId)
    : _id(id),
      _level(std::move(id), 0),
      _leveledPrices(std::move(leveledPrices)),
      _currencyType(&currencyType),
      _currencyManager(&currencyManager),
      _actionId(actionId),
      _actionSubId(actionSubId) {
  // The stored level may already be above 0, so the first price is looked up from it.
  _price.SetValue(PriceAt(_level.Value()));
}

int LeveledCurrencyPayment::PriceAt(int level) const {
  if (_leveledPrices.empty()) return 0;
  const int last = static_cast<int>(_leveledPrices.size()) - 1;
  // With prices {100, 200, 300}, level 1 costs 200 and level 7 is clamped to index 2, costing 300;
  // a negative level costs 100.
  return _leveledPrices[static_cast<size_t>(std::clamp(level, 0, last))];
}

bool LeveledCurrencyPayment::IsAvailable() {
  return _currencyManager->HaveGreaterOrEqual(*_currencyType, _price.Value());
}

engine::Task<bool> LeveledCurrencyPayment::TryProgressPayment() {
  // A payment that reports success has taken its price.
  if (!IsAvailable() || !_currencyManager->TryUse(*_currencyType, _price.Value(), _actionId, _actionSubId))
    return engine::FromResult(false);
  // Level before price, as PriceAt needs the new level; observers of the price then see the
  // matching one.
  _level.SetValue(_level.Value() + 1);
  _price.SetValue(PriceAt(_level.Value()));
  return engine::FromResult(true);
}

}  // namespace zolt

/*
 * Turns a currency prize's amount and currency name into display text.
 */
#include "features/loot/CurrencyLoot.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>

namespace zolt {

std::string CurrencyLoot::Description() const {
  return fmt::format("{0} {1}s", _amount, _currencyType->CurrencyName());
}

std::string CurrencyLoot::Type() const {
  std::string s = _currencyType->CurrencyName();
  // tolower is undefined for negative char values, so the lambda takes each byte as unsigned char.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace zolt

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "framework/economy/currency/CurrencyManager.h"
#include "framework/economy/currency/CurrencyType.h"

namespace Korvi::Currency {

// The currency definitions and their manager, read from a content file and kept
// for the whole run:
//   {"currencies": [{"name": "Coin", "currencyName": "coin", "image": "sprites/coin.png"}]}
// ("image" is optional). Errors name the file and the field.
class CurrencyAssets {
 public:
  static constexpr const char* kDefaultFile = "economy/currencies.json";

  static std::unique_ptr<CurrencyAssets> Load(const std::string& file = kDefaultFile);
  static std::unique_ptr<CurrencyAssets> FromContent(const engine::ContentNode& root);

  // The type with that currencyName, or null.
  const CurrencyType* Find(const std::string& currencyName) const;
  const CurrencyType& Get(const std::string& currencyName) const;  // throws when missing
  const std::vector<std::unique_ptr<CurrencyType>>& Types() const { return _types; }
  CurrencyManager& Manager() { return *_manager; }

 private:
  std::vector<std::unique_ptr<CurrencyType>> _types;
  std::unique_ptr<CurrencyManager> _manager;
};

}  // namespace Korvi::Currency

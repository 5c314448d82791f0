#pragma once
#include <array>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "engine/assets/ContentNode.h"
#include "framework/economy/currency/CurrencyType.h"

namespace zolt {

// The prize table as authored in content/loot/loot_table.json:
//   {"box": "Loot Box",
//    "currencies": {"coin": "coin", "diamond": "s_coin"},
//    "luckyBonus": {"coin": 1000, "diamond": 60},
//    "groups": [[{"currency": "coin", "from": 3500, "to": 4500, "step": 100}], [...], [...]],
//    "presets": [{"round": 0, "loots": [{"currency": "coin", "amount": 1000}]}]}
// Prizes name "coin" or "diamond"; "currencies" says which currency each is.
// Errors name the file and the field.
class LootTableContent {
 public:
  static constexpr const char* kDefaultFile = "loot/loot_table.json";
  using FindCurrency = std::function<const Korvi::Currency::CurrencyType*(const std::string& currencyName)>;

  enum class Kind { Coin, Diamond };
  struct Prize {
    Kind kind = Kind::Coin;
    int amount = 0;
  };

  static LootTableContent Load(const FindCurrency& find, const std::string& file = kDefaultFile);
  static LootTableContent FromContent(const engine::ContentNode& root, const FindCurrency& find);

  std::string boxName;
  const Korvi::Currency::CurrencyType* coin = nullptr;
  const Korvi::Currency::CurrencyType* diamond = nullptr;
  int luckyCoin = 0;
  int luckyDiamond = 0;
  std::array<std::vector<Prize>, 3> groups;
  std::map<int, std::vector<Prize>> presets;

  const Korvi::Currency::CurrencyType& CurrencyOf(Kind kind) const { return kind == Kind::Coin ? *coin : *diamond; }
};

}  // namespace zolt

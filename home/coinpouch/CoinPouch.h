#pragma once
#include <vector>

#include "shell_base/ads/AdsPlacement.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace engine {
class ContentNode;
}

namespace zolt {

// The daily coin gift's amounts: each level of a day pays the default amount times
// its factor; level 0 is free, the later ones are paid by rewarded ads.
class CoinPouch {
 public:
  static constexpr const char* kContentFile = "home/coin_pouch.json";

  struct Parts {
    int defaultCoin = 0;
    std::vector<int> bonusFactor;
    // One per level from level 1.
    std::vector<AdsPlacement> rvPlacements;
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::ICurrencyType* coinCurrency = nullptr;
  };
  explicit CoinPouch(Parts parts);
  // {"defaultCoin" >= 0, "bonusFactor": [>= 0...], "rvPlacements": [{"id", "name"}]}: one placement for
  // every level after the first that has a factor; a bad field throws a ContentError.
  static Parts Load(const engine::ContentNode& root);

  // 0 past the list (and below level 0): the pouch is done for the day.
  int GetBonusFactor(int level) const;
  int GetCoinAmount(int level) const { return _parts.defaultCoin * GetBonusFactor(level); }
  static int GetActionId(int level) { return level <= 0 ? 20021 : level == 1 ? 20022 : 20023; }
  void Claim(int level) const;
  // Null below level 1 and past the list.
  const AdsPlacement* GetRVPlacment(int level) const;

 private:
  Parts _parts;
};

}  // namespace zolt

#pragma once
#include <memory>
#include <string>

#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

// Currency: sold for `price` units of `currencyType`; any other value: not sold,
// the player has it without buying.
enum class PurchaseCondition { Currency = 0, None = 1 };

// One entry of the skin catalogue.
struct SkinInfo {
  std::shared_ptr<IntegratedSkin> skin{};
  // Player rank from which the skin can be bought.
  int unlockRank = 0;
  PurchaseCondition purchaseCondition = PurchaseCondition::None;
  // The currency's name ("coin" or "s_coin"); the shop start-up resolves it and
  // reports any other as a data error.
  std::string currencyType{};
  int price = 0;
  // The rewarded-ad placement of the coin supplement (analytics id and name); an
  // empty name for none.
  int supplementAdsPlacementId = 0;
  std::string supplementAdsPlacement{};
};

}  // namespace zolt

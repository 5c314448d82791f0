#pragma once
#include <vector>

#include "engine/core/Math.h"
#include "shell_base/ads/AdsPlacement.h"

namespace Korvi::Currency {
class CurrencyAssets;
}

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine

namespace zolt {

class AdsManager;
class CoinPouch;
class DailyBonusData;

// The drawn looks of the home's daily popups, built on the popup's root object.
void BuildDailyBonusPopup(engine::GameObject& go, const DailyBonusData& data,
                          const std::vector<AdsPlacement>& placements, Korvi::Currency::CurrencyAssets& currencies,
                          AdsManager* ads);
void BuildCoinPouchPopup(engine::GameObject& go, const CoinPouch& pouch, Korvi::Currency::CurrencyAssets& currencies,
                         AdsManager* ads);

}  // namespace zolt

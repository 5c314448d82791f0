#pragma once
#include <memory>

#include "engine/scene/GameObject.h"

class UIFrame;
namespace engine {
struct Sprite;
}
namespace Korvi::Currency {
class CurrencyType;
class ICurrencyManager;
}  // namespace Korvi::Currency

namespace zolt {

class AdsManager;
class InGameConfig;
class RankManager;
class RankMedal;

// The popup "update_rank" over the player's rank record; the reward is counted in
// skinCurrency, and its doubling by an ad of ads is paid into currencyManager.
engine::Prefab UpdateRankPopupTemplate(RankManager* rankManager, InGameConfig* inGameConfig,
                                       const Korvi::Currency::CurrencyType* skinCurrency,
                                       Korvi::Currency::ICurrencyManager* currencyManager, AdsManager* ads);
// The header's medal under parent: the rank in a round badge.
RankMedal& BuildRankMedal(engine::GameObject& parent, UIFrame* frame, engine::Vec2 pos, float size);

}  // namespace zolt

#pragma once
#include <memory>

#include "engine/core/Math.h"

#include "engine/scene/Component.h"
#include "home/dailybonus/DailyBonusData.h"

namespace engine {
class Image;
class Sprite;
class Text;
}  // namespace engine

namespace zolt {

// One reward of a day slot: the currency's picture and the quantity.
class DailyBonusRewardView : public engine::Component {
 public:
  struct Parts {
    engine::Image* rewardImage = nullptr;
    engine::Text* rewardText = nullptr;
    std::shared_ptr<engine::Sprite> coinSprite;
    std::shared_ptr<engine::Sprite> sCoinSprite;
    // Tints of the picture per currency; white keeps the sprites as drawn.
    engine::Color coinColor = engine::Color::White(), sCoinColor = engine::Color::White();
  };
  explicit DailyBonusRewardView(Parts parts) : _parts(std::move(parts)) {}

  // Only currency entries are drawn; an item entry leaves the view as built.
  void FetchDailyBonusReward(const DailyBonusData::DailyBonusRewardEntry& entry);

 private:
  Parts _parts;
};

}  // namespace zolt

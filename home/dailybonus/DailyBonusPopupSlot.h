#pragma once
#include <memory>

#include "engine/core/Math.h"
#include <vector>

#include "engine/scene/Component.h"
#include "home/dailybonus/DailyBonusData.h"

namespace engine {
class GameObject;
class Image;
class LocalizedText;
class Sprite;
}  // namespace engine

namespace zolt {

class DailyBonusRewardView;

// One day of the popup's seven: its rewards, and whether it is past, today or to come.
class DailyBonusPopupSlot : public engine::Component {
 public:
  struct Parts {
    int day = 1;
    engine::LocalizedText* dayText = nullptr;
    std::vector<DailyBonusRewardView*> rewardViews;
    engine::GameObject* rewardViewParent = nullptr;
    engine::GameObject* todayObject = nullptr;
    engine::Image* bgImage = nullptr;
    engine::GameObject* shadow = nullptr;
    std::shared_ptr<engine::Sprite> pastSprite;
    std::shared_ptr<engine::Sprite> futureSprite;
    // Tints of the background; white keeps the sprites as drawn.
    engine::Color pastColor = engine::Color::White(), futureColor = engine::Color::White();
  };
  explicit DailyBonusPopupSlot(Parts parts);

  int Day() const { return _parts.day; }
  // Shows one view per entry; entries beyond the views are left out.
  void FetchDailyBonusRewards(const std::vector<DailyBonusData::DailyBonusRewardEntry>& entries);
  void SetToday(int today);

 private:
  Parts _parts;
};

}  // namespace zolt

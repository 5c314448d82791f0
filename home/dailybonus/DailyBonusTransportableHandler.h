#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"
#include "home/dailybonus/DailyBonusData.h"

class UIFrame;
class UITransportDestination;

namespace engine {
class Sprite;
}

namespace zolt {

// Flies the claimed rewards as icons: coins to the home screen's play button, the
// skin currency to the footer's collection button.
class DailyBonusTransportableHandler : public engine::Component {
 public:
  static constexpr const char* kHomeScreen = "home";
  static constexpr const char* kPlayButton = "play_button";
  static constexpr const char* kFooterPanel = "footer";
  static constexpr const char* kCollectionButton = "collection_button";

  DailyBonusTransportableHandler(std::shared_ptr<const engine::Sprite> coinSprite,
                                 std::shared_ptr<const engine::Sprite> specialCoinSprite)
      : _coinSprite(std::move(coinSprite)), _specialCoinSprite(std::move(specialCoinSprite)) {}

  // Icons per entry: one per 100 coins, one per unit of anything else.
  static int GetCoinCount(const DailyBonusData::DailyBonusRewardEntry& entry);
  // Entries whose destination is missing fly nothing.
  void SendTransportables(UIFrame& frame, const std::vector<DailyBonusData::DailyBonusRewardEntry>& entries);

 private:
  static UITransportDestination* Destination(UIFrame& frame, const std::string& id);

  std::shared_ptr<const engine::Sprite> _coinSprite;
  std::shared_ptr<const engine::Sprite> _specialCoinSprite;
};

}  // namespace zolt

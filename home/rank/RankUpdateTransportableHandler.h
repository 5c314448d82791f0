#pragma once
#include <memory>
#include <vector>

#include "engine/scene/Component.h"

class UIFrame;
namespace engine {
struct Sprite;
}

namespace zolt {

class ITesselSkinItem;

// The rank-up reward's flights to the footer's collection button: one skin-currency
// icon per unit, then the thumbnails of the skins the rank-up unlocked.
class RankUpdateTransportableHandler : public engine::Component {
 public:
  explicit RankUpdateTransportableHandler(std::shared_ptr<const engine::Sprite> specialCoinSprite)
      : _specialCoinSprite(std::move(specialCoinSprite)) {}

  void Handle(UIFrame* uiFrame, int specialCoinCount, const std::vector<std::shared_ptr<ITesselSkinItem>>& unlockedItems);
  // Flights started by the last Handle (tests).
  int LastCoinFlights() const { return _coinFlights; }
  int LastSkinFlights() const { return _skinFlights; }

 private:
  std::shared_ptr<const engine::Sprite> _specialCoinSprite;
  int _coinFlights = 0, _skinFlights = 0;
};

}  // namespace zolt

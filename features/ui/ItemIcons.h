#pragma once
#include "engine/core/Math.h"
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace zolt {

// The item and coin pictures of the game screen, painted in code once and shared:
// white on transparent, so a tint gives them their colour.
class ItemIcons {
 public:
  // "reroll" (two chasing arrows), "rotation" (one turning arrow); others get a dot.
  static std::shared_ptr<engine::Sprite> ForItem(const std::string& itemName);
  // The coin of prices and the coin counter: the UI's coin icon (gold, not tinted).
  static std::shared_ptr<engine::Sprite> Coin();
  // The spinning marker of a shape in rotation mode: a dashed ring.
  static std::shared_ptr<engine::Sprite> RotationMarker();
  // The hand that points at the tutorial's next move and at an offered item: the
  // UI's hand icon, its index finger up, its tip at kFingertip of the picture.
  static constexpr engine::Vec2 kFingertip{0.48f, 0.97f};
  static std::shared_ptr<engine::Sprite> PointingHand();
};

}  // namespace zolt

#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class ShapePlaceIndicator;
class ShapePlacerInput;

// Shows the tray's single possible placement, when there is exactly one, as a hint.
class UniquePlaceIndicator : public engine::Component {
 public:
  void Initialize(ShapePlacerInput& input, ShapePlaceIndicator& indicator);

 private:
  engine::Subscription uniquePlace_;
};

}  // namespace zolt

#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// A short vibration for every placement that fills lines.
class ShapePlacingVibrationController : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::Subscription placed_;
};

}  // namespace zolt

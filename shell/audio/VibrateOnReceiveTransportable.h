#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// A short pop of the vibrator at each arrival at the fly-to destination on its object.
class VibrateOnReceiveTransportable : public engine::Component {
 protected:
  void Start() override;

 private:
  engine::CompositeSubscription _subscriptions;
};

}  // namespace zolt

#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

// Reports every rewarded-ad offer of the control on its own object (a component
// that offers rewarded ads) to the ads event logger as a "view".
class RewardedAdsViewEventLogger : public engine::Component {
 protected:
  void Awake() override;

 private:
  engine::Subscription _adShown;
};

}  // namespace zolt

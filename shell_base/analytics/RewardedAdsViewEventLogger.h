#pragma once
#include <functional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

// Reports every rewarded-ad offer of the control on its own object (a component
// that offers rewarded ads) to the ads event logger as a "view". It sits below the
// core so that the game's own offers can carry it; the ads event logger, above the
// core, is handed in as the reporter at start-up.
class RewardedAdsViewEventLogger : public engine::Component {
 public:
  using Reporter = std::function<void(const AdsPlacement*)>;
  // AdsEventLogger::LogRewardAdsButtonViewed in the app; until one is set, offers
  // are not counted.
  static void SetReporter(Reporter reporter);

 protected:
  void Awake() override;

 private:
  engine::Subscription _adShown;
};

}  // namespace zolt

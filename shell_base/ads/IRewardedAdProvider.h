#pragma once
#include "engine/reactive/Event.h"
#include "shell_base/ads/AdsPlacement.h"

namespace zolt {

// A control that offers a rewarded ad; it announces each offer it puts up.
class IRewardedAdProvider {
 public:
  virtual ~IRewardedAdProvider() = default;
  virtual engine::Event<const AdsPlacement*>& OnAdShown() = 0;
};

}  // namespace zolt

#pragma once
#include "engine/reactive/Subscription.h"
#include "shell_base/ads/NoAdsController.h"

namespace zolt {

class InGameConfig;

// No ads while the player holds a no-ads item.
class GameConfigBasedNoAdsController : public NoAdsController {
 public:
  void SetInGameConfig(InGameConfig* config) { _inGameConfig = config; }
  bool NoAdsOn() const override;

 protected:
  void Start() override;

 private:
  InGameConfig* _inGameConfig = nullptr;
  engine::Subscription _configUpdated;
};

}  // namespace zolt

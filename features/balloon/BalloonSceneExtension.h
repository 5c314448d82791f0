#pragma once
#include <vector>

#include "core/scene/GameSceneExtension.h"
#include "features/balloon/SurpriseReward.h"

namespace zolt {

class AdsManager;

// The reward balloons of a game screen with item buttons: the generator, its
// popup on the scene's UI frame and the fly-to icons.
class BalloonSceneExtension : public IGameSceneExtension {
 public:
  BalloonSceneExtension(AdsManager* adsManager, std::vector<SurpriseReward> rewards)
      : adsManager_(adsManager), rewards_(std::move(rewards)) {}
  void Build(GameSceneContext& context) override;

 private:
  AdsManager* adsManager_;
  std::vector<SurpriseReward> rewards_;
};

}  // namespace zolt

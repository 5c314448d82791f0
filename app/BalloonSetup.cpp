/*
 * Appends the balloon extension, with its reward table loaded, to the shared scene extensions.
 */
#include "app/BalloonSetup.h"

#include <memory>

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "features/balloon/BalloonSceneExtension.h"
#include "framework/economy/items/SimpleItemAssets.h"

namespace app {

void SetUpBalloons(engine::Engine& engine) {
  zolt::NormalGameServices& services = zolt::NormalGameServices::Boot();
  // Reward loading needs the item catalogue, so without one no balloons are added.
  if (!services.items) return;
  services.sceneExtensions.push_back(std::make_unique<zolt::BalloonSceneExtension>(
      AppAdsManager(engine), zolt::SurpriseReward::Load(*services.items)));
}

}  // namespace app

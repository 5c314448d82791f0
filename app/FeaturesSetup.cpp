#include "app/FeaturesSetup.h"

#include <memory>

#include "app/AdsSetup.h"
#include "core/scene/NormalGameServices.h"
#include "features/items/ItemSceneExtension.h"
#include "features/revive/RescueSceneExtension.h"

namespace app {

void SetUpFeatures(engine::Engine& engine) {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
  // After the items: the item offer follows them and comes after the revive.
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(
      std::make_unique<zolt::RescueSceneExtension>(AppAdsManager(engine)));
}

}  // namespace app

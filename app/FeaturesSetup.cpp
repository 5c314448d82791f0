#include "app/FeaturesSetup.h"

#include <memory>

#include "core/scene/NormalGameServices.h"
#include "features/items/ItemSceneExtension.h"

namespace app {

void SetUpFeatures(engine::Engine&) {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
}

}  // namespace app

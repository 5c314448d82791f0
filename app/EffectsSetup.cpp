#include "app/EffectsSetup.h"

#include <memory>

#include "core/scene/NormalGameServices.h"
#include "features/effects/EffectsSceneExtension.h"

namespace app {

void SetUpEffects(engine::Engine&) {
  // The effect switches are on for the run until the debug tools say otherwise.
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(std::make_unique<zolt::EffectsSceneExtension>());
}

}  // namespace app

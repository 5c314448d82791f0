/*
 * Runs the registered extensions in list order on one shared context, so later ones see earlier
 * changes.
 */
#include "core/scene/GameSceneExtension.h"

#include "core/scene/NormalGameServices.h"

namespace zolt {

void ExtendGameScene(GameSceneContext& context) {
  NormalGameServices* services = NormalGameServices::Current();
  if (!services) return;
  for (auto& extension : services->sceneExtensions) extension->Build(context);
}

}  // namespace zolt

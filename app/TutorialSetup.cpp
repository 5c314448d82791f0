/*
 * Adds the tutorial's scene extension, made for this engine, to the list in the boot services.
 */
#include "app/TutorialSetup.h"

#include "core/scene/NormalGameServices.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "shell/tutorial/TutorialBoot.h"

namespace app {

void SetUpTutorial(engine::Engine& engine) {
  zolt::NormalGameServices::Boot().sceneExtensions.push_back(zolt::TutorialBoot::MakeExtension(engine));
}

}  // namespace app

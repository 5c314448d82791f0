#include "shell/tutorial/TutorialBoot.h"

#include "engine/assets/ContentError.h"
#include "engine/scene/GameObject.h"
#include "features/tutorial/TutorialPlayPipeline.h"
#include "features/tutorial/TutorialSceneExtension.h"
#include "features/tutorial/TutorialScript.h"
#include "features/tutorial/TutorialSystem.h"
#include "shell/tutorial/TutorialEventLogger.h"

namespace zolt {

std::unique_ptr<TutorialSceneExtension> TutorialBoot::MakeExtension(engine::Engine& engine) {
  auto script = std::make_shared<const TutorialScript>(TutorialScript::LoadFromContent());
  auto system = std::make_shared<TutorialSystem>();
  system->Initialize(engine);
  // The script's lint has read the table already.
  system->InitializeDictionary(script->conversationTable);
  return std::make_unique<TutorialSceneExtension>(script, system, [](TutorialPlayPipeline& pipeline) {
    pipeline.gameObject().AddComponent<TutorialEventLogger>(pipeline);
  });
}

}  // namespace zolt

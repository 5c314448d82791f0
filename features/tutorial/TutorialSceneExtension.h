#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "core/scene/GameSceneExtension.h"
#include "features/tutorial/TutorialScript.h"

namespace engine {
class Scene;
}

namespace zolt {

class InGameTutorialHandler;
class TutorialFinger;
class TutorialPlayPipeline;
class TutorialSystem;
class TutorialUtility;

// Adds the first-game tutorial to every Normal game scene: the handler queued
// before the first turn while "tutorial_done" is false, its pipelines from the
// script, the drag finger and the closing message. The game is not saved while it
// runs.
class TutorialSceneExtension : public IGameSceneExtension {
 public:
  // Told about each pipeline built (the analytics step logger listens to it).
  using PipelineHook = std::function<void(TutorialPlayPipeline&)>;

  // The overlay (system) may be null: the tutorial runs without dimmer or speech.
  TutorialSceneExtension(std::shared_ptr<const TutorialScript> script, std::shared_ptr<TutorialSystem> system,
                         PipelineHook onPipeline = {});
  void Build(GameSceneContext& context) override;

  struct Built {
    InGameTutorialHandler* handler = nullptr;
    TutorialUtility* utility = nullptr;
    TutorialFinger* finger = nullptr;
    std::vector<TutorialPlayPipeline*> pipelines;
  };
  // The tutorial's parts in a built game scene (all null when it has none).
  static Built Find(engine::Scene& scene);
  TutorialSystem* System() const { return _system.get(); }

 private:
  std::shared_ptr<const TutorialScript> _script;
  std::shared_ptr<TutorialSystem> _system;
  PipelineHook _onPipeline;
};

}  // namespace zolt

#pragma once
#include <memory>

namespace engine {
class Engine;
}

namespace zolt {

class TutorialSceneExtension;

// The first-game tutorial's boot step: reads and lints the script, builds the
// overlay with its conversation table, and makes the game-scene extension whose
// pipelines report their steps to the analytics step logger. Content errors throw.
struct TutorialBoot {
  static std::unique_ptr<TutorialSceneExtension> MakeExtension(engine::Engine& engine);
};

}  // namespace zolt

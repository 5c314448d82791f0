#pragma once

namespace engine {
class Engine;
}

namespace app {

// Adds the score effects, line-clear particles and the level-up merge step to every
// game scene.
void SetUpEffects(engine::Engine& engine);

}  // namespace app

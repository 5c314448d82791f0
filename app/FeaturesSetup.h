#pragma once

namespace engine {
class Engine;
}

namespace app {

// The in-game features every game scene gets (the items, their buttons and the
// coin counter; the revive and the item offer at game over), registered with the app-wide services before the first game.
void SetUpFeatures(engine::Engine& engine);

}  // namespace app

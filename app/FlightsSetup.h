#pragma once

namespace engine {
class Engine;
}

namespace app {

// The fly-to layer of the run, on a persistent object "FlyToLayer": rewards won on
// the home (the quest box, the plant, the login bonus, the coin pouch, the rank-up,
// the plant key, the new version's coins) and in games fly through it.
void SetUpFlights(engine::Engine& engine);

}  // namespace app

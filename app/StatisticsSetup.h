#pragma once

namespace engine {
class Engine;
}

namespace app {

// The statistics of Normal games: loaded from their save, recorded and saved at
// every Normal game over, and registered as the core's score-average source for as
// long as the engine runs.
void SetUpStatistics(engine::Engine& engine);

}  // namespace app

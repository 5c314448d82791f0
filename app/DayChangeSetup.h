#pragma once

namespace engine {
class Engine;
}

namespace app {

// The run's one day-change checker, so the daily features hear of midnight while
// the app runs.
void SetUpDayChange(engine::Engine& engine);

}  // namespace app

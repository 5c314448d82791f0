#pragma once

namespace engine {
class Engine;
}

namespace app {

// Puts the analytics and attribution loggers, the leaderboard reporter and the
// back-key router up for the run. The loggers sit on one object that the cloud
// start-up is meant to activate only when analytics is usable; until it does, the
// object is activated here. The desktop shows the leaderboard as a popup of the
// scores kept in the data folder.
void SetUpLoggers(engine::Engine& engine);

}  // namespace app

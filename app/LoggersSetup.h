#pragma once

namespace engine {
class Engine;
}

namespace app {

// Puts the analytics and attribution loggers, the leaderboard reporter and the
// back-key router up for the run; after SetUpCloud, whose start-up activates the
// analytics loggers only when analytics is usable (without it they start active).
// The desktop shows the leaderboard as a popup of the scores kept in the data
// folder.
void SetUpLoggers(engine::Engine& engine);

}  // namespace app

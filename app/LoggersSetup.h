#pragma once

namespace engine {
class Engine;
}

namespace app {

// Puts the analytics and attribution loggers, the leaderboard reporter and the
// back-key router up for the run; after SetUpCloud, whose start-up activates the
// analytics loggers only when analytics is usable (without it they start active).
// Rewarded offers of the game's controls count as "view" ad events. The desktop
// shows the leaderboard as a popup of the home with the scores kept in the data
// folder.
void SetUpLoggers(engine::Engine& engine);

}  // namespace app

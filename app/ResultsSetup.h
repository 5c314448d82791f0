#pragma once

namespace engine {
class Engine;
}

namespace app {

// The result screens of the game scenes, with the double-coin offer on the run's
// ads facade (after SetUpAds). Until a home screen exists, leaving a finished game
// ("HOME") starts a new game of the same mode.
void SetUpResultScreens(engine::Engine& engine);

}  // namespace app

#pragma once

namespace engine {
class Engine;
}

namespace app {

// The result screens of the game scenes, with the double-coin offer on the run's
// ads facade (after SetUpAds). Leaving a finished game ("HOME") goes home through
// the game switch (SetUpHome).
void SetUpResultScreens(engine::Engine& engine);

}  // namespace app

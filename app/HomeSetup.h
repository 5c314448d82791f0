#pragma once

namespace engine {
class Engine;
}

namespace app {

struct Options;
class StartFailure;

// The road between home and game for the run: the home scene with its play
// button, the game switch, the loading screen and every game's pause menu (after
// SetUpAds and the other set-ups). Then it opens the home; a player who has not
// finished the tutorial goes straight into a new Normal game, and --mode or
// --template open that game from the home at once. A home or game that cannot be
// opened is reported through failure. Bad content throws.
void SetUpHome(engine::Engine& engine, const Options& options, StartFailure& failure);

}  // namespace app

#pragma once

namespace engine {
class Engine;
}

namespace zolt {
class GameController;
}

namespace app {

struct Options;
class StartFailure;

// The road between home and game for the run: the home scene with its play
// button, the game switch, the loading screen and every game's pause menu (after
// SetUpAds and the other set-ups). Bad content (or an unknown --mode/--template)
// throws.
void SetUpHome(engine::Engine& engine, const Options& options);
// The game switch (null before SetUpHome).
zolt::GameController* AppGameController(engine::Engine& engine);
// What the boot ends with: opens the home; a player who has not finished the
// tutorial goes straight into a new Normal game, and --mode or --template open that
// game from the home at once. A home or game that cannot be opened is reported
// through failure.
void OpenHome(engine::Engine& engine, StartFailure& failure);

}  // namespace app

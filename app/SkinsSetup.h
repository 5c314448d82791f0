#pragma once

namespace engine {
class Engine;
}

namespace app {

// The skin system of the run, booted by its boot step (SetUpBootChain): the catalogue and its parts, the skins as
// items (default skins granted), the rank locks, the equipped skin restored (an
// unowned one replaced by the last owned skin or the default), the bonus of the
// owned skins, and the Normal game's skin bonus once the footer panel is unlocked.
// A bad skin file throws with its file and field.
void SetUpSkins(engine::Engine& engine);

}  // namespace app

#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace zolt {
struct NormalGameServices;
}

namespace app {

// The home's player side, as one builder of the home's widgets (after the panels):
// the profile popup "profile" opened from the header's rank medal, the rank-up step
// that shows "update_rank" after a Normal game, the new-version notice and the
// home's help pages, each shown once.
zolt::HomeScreen::WidgetBuilder ProfileWidgets(engine::Engine& engine, zolt::NormalGameServices& services);

}  // namespace app

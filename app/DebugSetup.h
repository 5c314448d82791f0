#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace zolt {
struct NormalGameServices;
}

namespace app {

// Debug mode: the code popup "debug" opened by five quick taps on the home's top
// corner, and while debug mode is on the debug panels (key D or four fingers; on
// the desktop F4 stands for four fingers): on the home the date override, coins,
// items, the wipes (all, plant, items) and the switch-off, and the game-over
// simulator (key D); in games the testing presets, a score grant, a game over with
// typed values, the skin picker, the UI switches and the read-outs. Returns the
// home's builder; the game panel joins the scene extensions. Bad content throws.
zolt::HomeScreen::WidgetBuilder DebugWidgets(engine::Engine& engine, zolt::NormalGameServices& services);

}  // namespace app

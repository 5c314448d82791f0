#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace zolt {
class NormalGameServices;
}

namespace app {

// The home's daily features, as one builder of the home's widgets: the login bonus
// (popup "daily_bonus" and its step of the home's interrupt queue), the coin pouch
// button with its popup "coin_pouch", and the screen "statistics" with the button
// that opens it. Bad content throws.
zolt::HomeScreen::WidgetBuilder DailyBonusWidgets(engine::Engine& engine, zolt::NormalGameServices& services);

}  // namespace app

#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}
namespace zolt {
struct NormalGameServices;
}

namespace app {

// The daily plant for the run: the local notifications (kept in the data folder,
// shown on the desktop through its notification service when there is one) and
// the builder that puts the plant screen and its home button on the home screen.
zolt::HomeScreen::WidgetBuilder SetUpPlant(engine::Engine& engine, zolt::NormalGameServices& services);

}  // namespace app

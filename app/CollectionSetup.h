#pragma once

#include <functional>

namespace engine {
class Engine;
}
namespace zolt {
class HomeScreen;
}

namespace app {

// The skin side of the home for the run (after SetUpSkins and SetUpAds; read when
// the home is first built, after the boot): what it
// takes to buy each skin, whether the player owns a skin now, and the home's
// builder for the panels, the collection, the skin and rank popups and the theme
// tour.
std::function<void(zolt::HomeScreen&)> CollectionWidgets(engine::Engine& engine);

}  // namespace app

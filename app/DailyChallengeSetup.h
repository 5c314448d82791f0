#pragma once
#include "home/screen/HomeScreen.h"

namespace engine {
class Engine;
}

namespace zolt {
class IGameStartChannel;
struct NormalGameServices;
}  // namespace zolt

namespace app {

// The daily challenge for the run: where its data comes from, and the builder
// that adds its screen and home tile to the home scene. The data is read from the
// content folder's own copy (a file: address), or, when ZOLT_DAILY_CHALLENGE_URL
// holds an https address (or plain http to this machine), downloaded from there;
// downloaded bundles are cached in the data folder under bundles/.
zolt::HomeScreen::WidgetBuilder SetUpDailyChallenge(engine::Engine& engine, zolt::NormalGameServices& services,
                                                    zolt::IGameStartChannel* gameStart);

}  // namespace app

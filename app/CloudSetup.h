#pragma once
#include "app/Options.h"

namespace engine {
class Engine;
}
namespace zolt {
class BootServices;
}

namespace app {

// The cloud side of the run, on a persistent object "CloudServices": the services
// start-up with the analytics loggers under it, the ads event logger (once the ads
// facade is set up), the coin and skin-currency feeders, the network tracker and
// the rating prompt. Gives the boot sequence its cloud services (start-up, identity,
// update check), kept for the run by the persistent object. Call it after
// SetUpAds (the ads event logger listens to the ads facade). Store pages and the
// identity pool are settings: ZOLT_APPSTORE_URL, ZOLT_PLAYSTORE_URL and
// ZOLT_IDENTITY_POOL in the environment, else the build's (CloudSetup.cpp).
zolt::BootServices& SetUpCloud(engine::Engine& engine, const Options& options);

}  // namespace app

#pragma once
#include <memory>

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
// update check). Store pages and the identity pool are settings:
//   ZOLT_APPSTORE_URL, ZOLT_PLAYSTORE_URL, ZOLT_IDENTITY_POOL (defaults below).
std::shared_ptr<zolt::BootServices> SetUpCloud(engine::Engine& engine, const Options& options);

}  // namespace app

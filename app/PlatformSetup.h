#pragma once
#include "app/Options.h"

namespace app {

// The device and cloud stand-ins' settings, from the environment:
//   ZOLT_PLATFORM        android (default), ios or desktop
//   ZOLT_INSTALLER       the installer's package name (default: none)
//   ZOLT_CLOUD_ENDPOINT  https address of the cloud services (default: <data>/cloud.json)
//   ZOLT_OFFLINE=1       the device reports no network
// and the system language (--lang, else the locale environment).
void SetUpPlatform(const Options& options);

}  // namespace app

/*
 * Passes environment variables and the --lang option on to the device, cloud and network settings.
 * A bad platform or endpoint value only logs a warning, and the start goes on.
 */
#include "app/PlatformSetup.h"

#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/device/DeviceInfo.h"
#include "platform/device/Reachability.h"

namespace app {

namespace {

// Gives an empty string for an unset variable, since a std::string must not be built from null;
// callers therefore cannot tell unset from empty.
std::string Env(const char* name) {
  const char* v = std::getenv(name);
  return v ? v : "";
}

}  // namespace

void SetUpPlatform(const Options& options) {
  using namespace platform;
  if (const std::string kind = Env("ZOLT_PLATFORM"); !kind.empty()) {
    if (auto parsed = DeviceInfo::ParsePlatform(kind))
      DeviceInfo::SetPlatform(*parsed);
    else
      engine::Log::Warning("ZOLT_PLATFORM '{0}' is not android, ios or desktop; keeping {1}", kind,
                           DeviceInfo::PlatformName(DeviceInfo::Platform()));
  }
  DeviceInfo::SetInstallerName(Env("ZOLT_INSTALLER"));
  DeviceInfo::SetLanguage(options.lang.empty() ? SystemLanguage::FromEnvironment() : SystemLanguage::Fixed(options.lang));
  // The address itself is not logged: it may carry a key in its query.
  if (!CloudSettings::SetEndpoint(Env("ZOLT_CLOUD_ENDPOINT")))
    engine::Log::Warning("ZOLT_CLOUD_ENDPOINT is not an https address; the cloud services read the local file");
  // Only the exact value 1 counts; "true" or "yes" changes nothing.
  if (Env("ZOLT_OFFLINE") == "1") Reachability::Set(NetworkReachability::NotReachable);
}

}  // namespace app

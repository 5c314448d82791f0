#pragma once
#include "engine/async/Task.h"

namespace zolt {

// What the boot sequence needs of the cloud side: the analytics and messaging
// start-up, the cloud identity and the forced-update check. The boot only awaits
// these; whoever builds the cloud side implements them. The default does nothing,
// so the app boots (and tests run) without any cloud service.
class BootServices {
 public:
  virtual ~BootServices() = default;

  // Awaited first, right after the loading overlay is locked. A failure ends the boot.
  virtual engine::Task<> StartCloudServices() { return engine::CompletedTask(); }
  // Called once the device is online, before the update check.
  virtual void InitializeIdentity() {}
  // Awaited once online. It may show the update message and quit; a failed check
  // must complete normally so that the boot goes on.
  virtual engine::Task<> CheckForceUpdate() { return engine::CompletedTask(); }
};

}  // namespace zolt

#pragma once
#include <memory>

#include "engine/ui/ComponentRef.h"
#include "shell/boot/BootServices.h"
#include "shell/boot/cloud/CloudServicesLoader.h"
#include "shell/boot/cloud/ForceUpdateStep.h"

namespace zolt {

// The boot's cloud side: the services start-up of the loader on the boot scene,
// the cloud identity, and the update step for the running version.
class CloudBootServices : public BootServices {
 public:
  CloudBootServices(CloudServicesLoader* loader, std::unique_ptr<ForceUpdateStep> updateStep)
      : loader_(loader), updateStep_(std::move(updateStep)) {}

  engine::Task<> StartCloudServices() override;
  void InitializeIdentity() override;
  engine::Task<> CheckForceUpdate() override;

 private:
  engine::ComponentRef<CloudServicesLoader> loader_;
  std::unique_ptr<ForceUpdateStep> updateStep_;
};

}  // namespace zolt

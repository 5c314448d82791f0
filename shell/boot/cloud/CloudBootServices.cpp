/*
 * Passes the boot's cloud stages on to the objects that do the work. InitializeIdentity has to run
 * before CheckForceUpdate, because the version read takes its credentials from UserIdentityManager
 * and fails without them.
 */
#include "shell/boot/cloud/CloudBootServices.h"

#include "engine/core/Log.h"
#include "framework/time/VersionManager.h"
#include "shell/boot/cloud/UserIdentityManager.h"

namespace zolt {

engine::Task<> CloudBootServices::StartCloudServices() {
  // With no loader the task simply completes, so the boot goes on.
  if (CloudServicesLoader* loader = loader_.get()) co_await loader->Load();
}

void CloudBootServices::InitializeIdentity() { UserIdentityManager::Initialize(); }

engine::Task<> CloudBootServices::CheckForceUpdate() {
  const auto& version = Korvi::VersionManager::CurrentVersion();
  if (!updateStep_ || !version) {
    engine::Log::Warning("Update check failed! {0}", "the running version is not known yet");
    co_return;
  }
  co_await updateStep_->CheckForceUpdate(*version);
}

}  // namespace zolt

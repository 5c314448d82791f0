#pragma once
#include <memory>
#include <string>

#include "engine/async/Task.h"
#include "shell/boot/cloud/VersionTableReader.h"

namespace zolt {

// Store pages and texts of the update step (settings and localized keys).
struct ForceUpdateSettings {
  std::string appstoreUrl;
  std::string playstoreUrl;
  std::string titleKey = "boot_force_update_title";
  std::string messageKey = "boot_force_update_message";
};

// The boot's update step: runs a check and acts on it. A forced version shows the
// "message" popup until the player closes it, opens the store page and quits; a
// recommended one writes a warning. Every failure of the check lets the boot go on.
class ForceUpdateStep {
 public:
  explicit ForceUpdateStep(ForceUpdateSettings settings,
                           std::shared_ptr<VersionTableReader> reader = VersionTableReader::Cloud())
      : settings_(std::move(settings)), reader_(std::move(reader)) {}

  // currentVersion: the running version (VersionManager's, after CheckVersion).
  engine::Task<> CheckForceUpdate(std::string currentVersion);

  // The store page for the running platform.
  std::string StoreUrl() const;

 private:
  ForceUpdateSettings settings_;
  std::shared_ptr<VersionTableReader> reader_;
};

}  // namespace zolt

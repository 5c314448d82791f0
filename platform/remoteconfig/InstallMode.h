#pragma once

namespace platform {

// How the running app was installed. Only a store install counts as production;
// the desktop and test builds are developer builds unless told otherwise.
enum class InstallMode { Unknown, Store, DeveloperBuild, Adhoc, Enterprise, Editor };

class AppInstall {
 public:
  static InstallMode Mode() { return mode_; }
  static void SetMode(InstallMode mode) { mode_ = mode; }

 private:
  static inline InstallMode mode_ = InstallMode::DeveloperBuild;
};

}  // namespace platform

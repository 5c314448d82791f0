#pragma once
#include <unistd.h>

#include <filesystem>
#include <string>
#include <system_error>

#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameServices.h"

namespace testsupport {

// A fresh data folder for one offscreen picture. The app-wide game services and the
// location stack are cleared on both sides, so pictures never see each other's state.
class ShotFolder {
 public:
  explicit ShotFolder(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
    zolt::GamePlacementStack::Clear();
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  ~ShotFolder() {
    zolt::NormalGameServices::Shutdown();
    zolt::GamePlacementStack::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  ShotFolder(const ShotFolder&) = delete;
  ShotFolder& operator=(const ShotFolder&) = delete;

  std::string path() const { return dir_.string(); }

 private:
  std::filesystem::path dir_;
};

}  // namespace testsupport

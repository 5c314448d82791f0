#pragma once
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "engine/backends/sdl/SdlBackend.h"

namespace sdltest {

// The desktop backend drawing into a surface (no display needed), at the default
// 540 x 960, over a data folder of the test's own.
class OffscreenSdl : public ::testing::Test {
 protected:
  OffscreenSdl(const std::string& folder, uint32_t seed)
      : dir_(std::filesystem::temp_directory_path() / (folder + "_" + std::to_string(::getpid()))), seed_(seed) {}

  void SetUp() override {
    std::filesystem::create_directories(dir_);
    engine::SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<engine::SdlBackend>(engine::EngineConfig{dir_.string(), seed_, false}, o);
    ASSERT_TRUE(backend_->ok());
  }
  void TearDown() override {
    backend_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  std::filesystem::path dir_;
  const uint32_t seed_;
  std::unique_ptr<engine::SdlBackend> backend_;
};

}  // namespace sdltest

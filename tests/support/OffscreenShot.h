#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"

namespace testsupport {

// The desktop backend drawing into a surface (no display needed), with the texts
// of one locale loaded. Check ok() before use.
inline std::unique_ptr<engine::SdlBackend> OffscreenBackend(const std::string& dataDir, const char* locale = "en") {
  engine::SdlOptions o;
  o.offscreen = true;
  auto backend = std::make_unique<engine::SdlBackend>(engine::EngineConfig{dataDir, 11, false}, o);
  if (backend->ok()) {
    auto& texts = backend->engine().Extension<engine::Localization>();
    texts.Load();
    texts.SelectLocale(locale);
  }
  return backend;
}

// One captured frame, also written to $ZOLT_SHOT_DIR/<name> when that is set, read
// in the 1080 x 1920 canvas's coordinates (origin at the centre, y up) as the
// window shows it at its own size.
class Shot {
 public:
  Shot(engine::SdlBackend& backend, const std::string& name) {
    ok_ = backend.Capture(w_, h_, px_);
    if (const char* out = std::getenv("ZOLT_SHOT_DIR"))
      backend.SaveScreenshot((std::filesystem::path(out) / name).string());
  }
  bool ok() const { return ok_ && w_ > 0 && h_ > 0; }

  // How many pixels of a canvas rectangle (centre, half sizes), sampled every 4
  // canvas units, pass the test.
  template <typename Test>
  int Count(float cx, float cy, float hx, float hy, const Test& test) const {
    const float s = static_cast<float>(w_) / 1080.0f;
    int n = 0;
    for (float y = cy - hy; y <= cy + hy; y += 4)
      for (float x = cx - hx; x <= cx + hx; x += 4) {
        const int px = static_cast<int>(static_cast<float>(w_) / 2 + x * s);
        const int py = static_cast<int>(static_cast<float>(h_) / 2 - y * s);
        if (px < 0 || py < 0 || px >= w_ || py >= h_) continue;
        if (test(&px_[(static_cast<size_t>(py) * static_cast<size_t>(w_) + static_cast<size_t>(px)) * 4])) ++n;
      }
    return n;
  }

  // The RGBA pixel at a canvas point.
  const uint8_t* At(float cx, float cy) const {
    const float s = static_cast<float>(w_) / 1080.0f;
    const int x = static_cast<int>(static_cast<float>(w_) / 2 + cx * s);
    const int y = static_cast<int>(static_cast<float>(h_) / 2 - cy * s);
    return &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
  }

 private:
  bool ok_ = false;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
};

}  // namespace testsupport

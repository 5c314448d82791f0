/*
 * Draws world text into an offscreen SDL frame and checks its place and size from the pixels
 * alone. The fixture makes a backend and a camera on a temporary folder, the test places or turns
 * an object and runs a frame, and LitBox turns the captured pixels into bounds. A frame runs after
 * each change and before the next measurement, so the two boxes can be compared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"

namespace {

using namespace engine;

// Offscreen desktop backend at 540 x 960: one canvas unit is half a pixel; the
// camera shows 10 world units from bottom to top (192 canvas units each).
class WorldTextShot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zolt_sdl_wt_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 7, false}, o);
    ASSERT_TRUE(backend_->ok());
    backend_->engine().CreateObject("Camera").AddComponent<Camera>().orthographicSize = 5;
  }
  void TearDown() override {
    // The backend goes before its folder is removed; the error_code overload keeps a failed
    // removal from throwing.
    backend_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // The bounds of the lit pixels of the frame, in canvas units.
  struct Box {
    // The inverted limits let the first lit pixel set all four sides. With no lit pixel w() stays
    // negative, which the test's ASSERT_GT catches.
    float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
    float w() const { return x1 - x0; }
    float h() const { return y1 - y0; }
  };
  Box LitBox() {
    int w = 0, h = 0;
    std::vector<uint8_t> px;
    EXPECT_TRUE(backend_->Capture(w, h, px));
    Box b;
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x)
        if (px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4] > 128) {
          // Rows count down from the top while canvas y counts up from the bottom: pixel (366,
          // 480) becomes (732, 960).
          const float cx = x * 2.0f, cy = 1920 - y * 2.0f;
          b.x0 = std::min(b.x0, cx), b.x1 = std::max(b.x1, cx);
          b.y0 = std::min(b.y0, cy), b.y1 = std::max(b.y1, cy);
        }
    return b;
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> backend_;
};

TEST_F(WorldTextShot, DrawsThroughTheCameraAndTurnsWithItsObject) {
  auto& go = backend_->engine().CreateObject("Text");
  go.transform().SetPosition({1, 0, 0});  // canvas (732, 960)
  auto& text = go.AddComponent<WorldText>("HHHH");
  text.SetFontSize(0.5f);  // 96 canvas units
  backend_->Frame(1.0 / 60);
  Box flat = LitBox();
  ASSERT_GT(flat.w(), 0);
  EXPECT_NEAR((flat.x0 + flat.x1) / 2, 732, 12);
  EXPECT_NEAR((flat.y0 + flat.y1) / 2, 960, 40);
  EXPECT_GT(flat.w(), 2 * flat.h());

  go.transform().SetLocalRotationZ(90);
  backend_->Frame(1.0 / 60);
  Box turned = LitBox();
  EXPECT_NEAR((turned.y0 + turned.y1) / 2, 960, 12);
  // A quarter turn swaps the sides, so the turned box is held against the flat one instead of
  // fixed glyph sizes.
  EXPECT_NEAR(turned.h(), flat.w(), 8);
  EXPECT_NEAR(turned.w(), flat.h(), 8);
}

}  // namespace

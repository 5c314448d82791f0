#include <gtest/gtest.h>

#include <array>
#include <filesystem>
#include <memory>
#include <vector>

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UnmaskHole.h"
#include "tests/sdl/OffscreenFixture.h"

namespace {

using namespace engine;

// A popup-like fixture: a grey background, two buttons, a dimmer over everything
// with a hole cut around the first button. Drawn offscreen at 540 x 960.
class UiScreenshot : public sdltest::OffscreenSdl {
 protected:
  UiScreenshot() : OffscreenSdl("zolt_ui_shot", 3) {}

  RectTransform& Box(GameObject& parent, const char* name, Vec2 center, Vec2 size, Color c) {
    auto& go = parent.AddChild(name);
    auto& rt = go.AddComponent<RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    go.AddComponent<Image>().SetColor(c);
    return rt;
  }

  // Colour under a canvas point (origin bottom-left); one canvas unit is half a pixel.
  std::array<int, 3> At(float cx, float cy) {
    int x = static_cast<int>(cx * 0.5f), y = static_cast<int>((1920 - cy) * 0.5f);
    const uint8_t* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2]};
  }

  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
};

void ExpectNear(std::array<int, 3> got, std::array<int, 3> want) {
  for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 10) << "channel " << i;
}

TEST_F(UiScreenshot, ButtonsDimmerAndHoleDrawTheirColours) {
  Engine& e = backend_->engine();
  GameObject& canvasGo = e.CreateObject("Canvas");
  canvasGo.AddComponent<Canvas>();
  auto& bg = Box(canvasGo, "bg", {0, 0}, {1080, 1920}, Color(0.5f, 0.5f, 0.5f));
  (void)bg;
  auto& first = Box(canvasGo, "play", {0, -400}, {400, 160}, Color(0.0f, 0.8f, 0.2f));
  first.gameObject().AddComponent<Button>();
  Box(canvasGo, "other", {0, 400}, {400, 160}, Color(0.9f, 0.2f, 0.1f)).gameObject().AddComponent<Button>();

  GameObject& dimGo = canvasGo.AddChild("dimmer");
  RectTransform::Ensure(dimGo).StretchToParent();
  dimGo.AddComponent<Image>().SetColor(Color(0, 0, 0, 0.5f));
  dimGo.AddComponent<UnmaskHole>().SetTarget(&first);

  for (int i = 0; i < 3; ++i) backend_->Frame(1.0 / 60);
  ASSERT_TRUE(backend_->Capture(w_, h_, px_));
  ASSERT_EQ(w_, 540);

  ExpectNear(At(540, 560), {0, 204, 51});    // the button in the hole, undimmed
  ExpectNear(At(540, 1360), {115, 26, 13});  // the other button, dimmed by half
  ExpectNear(At(100, 100), {64, 64, 64});    // background under the dimmer
}

}  // namespace

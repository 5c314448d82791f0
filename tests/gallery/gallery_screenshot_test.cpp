/*
 * Renders the gallery offscreen through the SDL backend and compares five sampled pixels with the
 * colours the scene was built from. The panel and the popup are opened first and given 40 frames
 * to settle, so the samples cover both undimmed popup parts and dimmed content behind them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <array>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "GalleryScene.h"
#include "engine/backends/sdl/SdlBackend.h"

namespace {

using namespace engine;

// The gallery drawn offscreen at 540 x 960 with its panel in and its popup open.
TEST(GalleryScreenshot, PopupPanelAndCalendarDrawTheirColours) {
  auto dir = std::filesystem::temp_directory_path() / ("zolt_gallery_shot_" + std::to_string(::getpid()));
  SdlOptions o;
  o.offscreen = true;
  auto backend = std::make_unique<SdlBackend>(EngineConfig{dir.string(), 3, false}, o);
  ASSERT_TRUE(backend->ok());
  gallery::RegisterGallery(backend->engine());
  backend->engine().LoadScene(gallery::kSceneName);
  backend->Frame(1.0 / 60);
  gallery::GalleryDirector* d = gallery::FindDirector(backend->engine());
  ASSERT_NE(d, nullptr);
  d->SlidePanel(true);
  // The popup is left unanswered, so this task is still waiting when the picture is taken.
  auto ask = d->AskPopup();
  for (int i = 0; i < 40; ++i) backend->Frame(1.0 / 60);

  int w = 0, h = 0;
  std::vector<uint8_t> px;
  ASSERT_TRUE(backend->Capture(w, h, px));
  ASSERT_EQ(w, 540);
  EXPECT_TRUE(backend->SaveScreenshot((dir / "gallery.png").string()));
  if (const char* keep = std::getenv("ZOLT_GALLERY_PNG")) backend->SaveScreenshot(keep);
  // Takes canvas units with y up and finds the pixel at half scale with rows counted from the top.
  // (540, 1100) becomes x = 270 and y = (1920 - 1100) / 2 = 410. Each pixel is four bytes, of
  // which the first three are compared.
  auto at = [&](float cx, float cy) {
    int x = static_cast<int>(cx * 0.5f), y = static_cast<int>((1920 - cy) * 0.5f);
    const uint8_t* p = &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
    return std::array<int, 3>{p[0], p[1], p[2]};
  };
  auto near = [](std::array<int, 3> got, std::array<int, 3> want) {
    for (int i = 0; i < 3; ++i) EXPECT_NEAR(got[i], want[i], 12) << "channel " << i;
  };
  near(at(540, 1100), {242, 242, 235});        // the popup card
  near(at(540 - 100, 860), {26, 179, 77});     // its yes button
  // The dimmer leaves 0.3 of the colour: red 0.18 * 255 * 0.3 is about 14.
  near(at(1000, 1200), {14, 20, 34});          // the background under the 0.7 dimmer
  near(at(210 + 10, 1310 + 150), {15, 54, 27});  // the slid-in panel, dimmed too
  // The calendar's centre is at y = 960 - 420 = 540 and cell 8 lies at (-200, 120) from it. The
  // extra 30 down keeps the sample off the day number.
  near(at(540 - 200, 540 + 120 - 30), {57, 61, 73});  // calendar cell 8, dimmed
  backend.reset();
  std::error_code ec;
  std::filesystem::remove_all(dir, ec);
}

}  // namespace

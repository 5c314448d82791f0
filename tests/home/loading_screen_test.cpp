// The loading overlay follows the loading locks: shown at once, faded out after
// the last release, and the advertising id cut short.
#include <gtest/gtest.h>

#include <string>

#include "core/environment/LoadingSystem.h"
#include "core/records/DebugModeSettings.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "shell/boot/LoadingScreen.h"

namespace {

// Runs the overlay on a headless engine with a lock counter of its own. The tests drive the
// counter and read the canvas and its alpha back through the screen's parts.
class Loading : public ::testing::Test {
 protected:
  Loading() : backend({"", 3, false}) {
    zolt::DebugModeSettings::Bind(false);
    screen = &zolt::LoadingScreen::Create(backend.engine().CreateObject("Loading"), loading);
    backend.Step();
  }
  ~Loading() override { zolt::DebugModeSettings::Shutdown(); }

  bool Shown() const { return screen->parts().canvas->enabled(); }
  float Alpha() const { return screen->parts().waitingUI->alpha; }
  // Frames count as 1/60 s, and the added half rounds to the nearest whole frame: 0.25 s gives
  // 15.5, cut to 15 frames.
  void Run(float seconds) { backend.RunFrames(static_cast<int>(seconds * 60 + 0.5f)); }

  engine::HeadlessBackend backend;
  zolt::LoadingSystem loading;
  zolt::LoadingScreen* screen = nullptr;
};

// The checks put the length of the fade between 0.25 s, when the overlay is still partly visible,
// and 0.6 s, when its canvas is off.
TEST_F(Loading, TheOverlayStartsByFadingOutAndComesBackWithALock) {
  Run(0.6f);
  EXPECT_FALSE(Shown());
  loading.Lock();
  // No frame runs after the lock, so the overlay has to react inside Lock() itself.
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  loading.Release();
  Run(0.25f);
  EXPECT_TRUE(Shown());
  EXPECT_LT(Alpha(), 1);
  Run(0.35f);
  EXPECT_FALSE(Shown());
}

TEST_F(Loading, ALockDuringTheFadeShowsItFullyAndTwoLocksNeedTwoReleases) {
  loading.Lock();
  loading.Release();
  Run(0.2f);
  loading.Lock();  // within the fade
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // One second outlasts a fade, so an overlay still fully visible here means the lock cancelled
  // the running one.
  Run(1);
  EXPECT_TRUE(Shown());
  EXPECT_FLOAT_EQ(Alpha(), 1);
  // Locks are counted: one is still held, so the count goes 2, 1 and, with the last release below,
  // 0.
  loading.Lock();
  loading.Release();
  Run(1);
  EXPECT_TRUE(Shown());
  loading.Release();
  Run(1);
  EXPECT_FALSE(Shown());
}

TEST_F(Loading, TheAdvertisingIdShowsAtMostTenCharacters) {
  for (const auto& [id, shown] : {std::pair<std::string, std::string>{"0123456789abcdef-0123-4567-89ab-cdef01", "0123456789"},
                                  {"abcd1234", "abcd1234"},
                                  {"", ""}}) {
    zolt::DebugModeSettings::AdId().SetValue(id);
    // Read without running a frame: the text has to change within SetValue.
    EXPECT_EQ(screen->parts().adIdText->text(), shown) << id;
  }
}

}  // namespace

// The home screen as the player lands on it, drawn in the desktop window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/text/Localization.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/screen/GameStartController.h"
#include "home/screen/HomeScreen.h"
#include "tests/support/OffscreenShot.h"
#include "tests/support/ShotFolder.h"

namespace {

TEST(HomeShot, TheHomeScreenShowsTheTitleAndThePlayButton) {
  testsupport::ShotFolder dir("zolt_homeshot");
  {
    auto offscreen = testsupport::OffscreenBackend(dir.path());
    engine::SdlBackend& backend = *offscreen;
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    zolt::NormalGameApp::Register(e);
    zolt::NormalGameServices& services = zolt::NormalGameApp::Prepare();
    zolt::GameStartController start(nullptr, nullptr);
    auto config = std::make_shared<zolt::HomeScreen::Config>();
    config->gameStart = &start;
    config->playTemplate = zolt::NormalGameApp::FindTemplate(services, zolt::GameMode::Normal, std::nullopt);
    zolt::HomeScreen::Register(e, config);
    zolt::GamePlacementStack::Push(zolt::GamePlacementStack::Placement::HOME);
    e.LoadScene(zolt::HomeScreen::kSceneName);
    for (int i = 0; i < 10; ++i) backend.Frame(1.0 / 60);
    zolt::HomeScreen* home = zolt::HomeScreen::Find(e);
    ASSERT_NE(home, nullptr);
    ASSERT_TRUE(home->Frame().IsCurrentScreen(zolt::HomeScreen::kScreenId));
    EXPECT_EQ(home->parts().playButton->gameObject().GetComponentInChildren<engine::Text>()->text(), "PLAY");

    const testsupport::Shot shot(backend, "home.png");
    ASSERT_TRUE(shot.ok());
    // The window shows the 1080 x 1920 canvas at its own size.
    auto at = [&](float cx, float cy) { return shot.At(cx, cy); };
    // The dark blue backdrop in a corner.
    const uint8_t* corner = at(-520, 900);
    EXPECT_LT(corner[0], 60);
    EXPECT_GT(corner[2], corner[0]);
    // The green play button, right of its label.
    const uint8_t* play = at(240, -410);
    EXPECT_GT(play[1], 110);
    EXPECT_LT(play[0], 60);
    EXPECT_LT(play[2], play[1]);
    // The title's letter blocks, left of each letter: orange, green, blue, red.
    const uint8_t* orange = at(-285 - 52, 490);
    const uint8_t* green = at(-95 - 52, 470);
    const uint8_t* blue = at(95 - 52, 490);
    const uint8_t* red = at(285 - 52, 470);
    EXPECT_GT(orange[0], 200);
    EXPECT_LT(orange[2], 120);
    EXPECT_GT(green[1], 150);
    EXPECT_LT(green[0], 130);
    EXPECT_GT(blue[2], 200);
    EXPECT_LT(blue[0], 130);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[1], 130);
    // The letters: dark strokes on the blocks.
    int letterInk = 0;
    for (float y = 420; y <= 520; y += 4)
      for (float x = -340; x <= 340; x += 4) {
        const uint8_t* q = at(x, y);
        if (q[0] < 70 && q[1] < 70 && q[2] < 90 && q[2] > q[1]) ++letterInk;
      }
    EXPECT_GT(letterInk, 50);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
}

}  // namespace

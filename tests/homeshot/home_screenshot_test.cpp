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
    // The green play button, beside its label.
    const uint8_t* play = at(-230, -410);
    EXPECT_GT(play[1], 150);
    EXPECT_LT(play[0], 100);
    // The three squares under the title: red, blue, yellow.
    const uint8_t* red = at(-140, 380);
    const uint8_t* blue = at(0, 380);
    const uint8_t* yellow = at(140, 380);
    EXPECT_GT(red[0], 200);
    EXPECT_LT(red[2], 120);
    EXPECT_GT(blue[2], 200);
    EXPECT_GT(yellow[0], 200);
    EXPECT_GT(yellow[1], 160);
    // The title's letters: yellow strokes in the band around it.
    int titleInk = 0;
    for (float y = 500; y <= 620; y += 4)
      for (float x = -300; x <= 300; x += 4) {
        const uint8_t* q = at(x, y);
        if (q[0] > 200 && q[1] > 150 && q[2] < 120) ++titleInk;
      }
    EXPECT_GT(titleInk, 50);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
}

}  // namespace

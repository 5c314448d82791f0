// The revive popup over a game that cannot go on, drawn in the desktop window.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "framework/ui/style/Style.h"
#include "core/environment/GamePlacementStack.h"
#include "core/modes/NormalGamePlayPipeline.h"
#include "core/records/HighScoreManager.h"
#include "core/records/PlayCounter.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/ScoreController.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/WorldText.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "features/items/ItemSceneExtension.h"
#include "features/revive/RescueSceneExtension.h"
#include "features/revive/ReviveHandler.h"
#include "features/revive/RevivePopup.h"
#include "framework/economy/items/Inventory.h"
#include "framework/economy/items/SimpleItemAssets.h"
#include "framework/save/SaveManager.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/FakeAdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "tests/support/ShotFolder.h"

namespace {

class NoAdsOff : public zolt::NoAdsController {
 public:
  bool NoAdsOn() const override { return false; }
};

TEST(ReviveShot, ThePopupStandsOverTheDimmedGame) {
  testsupport::ShotFolder dir("zolt_featureshot");
  {
    zolt::AdsManager ads;
    engine::SdlOptions o;
    o.offscreen = true;
    engine::SdlBackend backend({dir.path(), 11, false}, o);
    ASSERT_TRUE(backend.ok());
    engine::Engine& e = backend.engine();
    auto frames = [&](int n) {
      for (int i = 0; i < n; ++i) backend.Frame(1.0 / 60);
    };
    engine::GameObject& go = e.PersistentScene().CreateObject("Ads");
    auto& noAds = go.AddComponent<NoAdsOff>();
    go.AddComponent<zolt::FakeAdsSystem>().SetParts(&ads, &noAds);
    auto& texts = e.Extension<engine::Localization>();
    texts.Load();
    texts.SelectLocale("en");
    zolt::NormalGameApp::Register(e);
    auto& services = zolt::NormalGameServices::Boot();
    services.sceneExtensions.push_back(std::make_unique<zolt::ItemSceneExtension>());
    services.sceneExtensions.push_back(std::make_unique<zolt::RescueSceneExtension>(&ads));
    // Past the first game: the item buttons show, so the item offer follows the revive.
    zolt::PlayCounter::IncreaseGameOverCount();
    auto opened = zolt::NormalGameApp::Start(true);
    for (int i = 0; i < 600 && !opened.IsDone(); ++i) frames(1);
    ASSERT_TRUE(opened.IsDone() && opened.Result());
    const auto p = zolt::NormalGameScene::Find(e)->parts();
    const auto rescues = zolt::RescueSceneExtension::Find(*e.GetScene(zolt::NormalGameScene::kSceneName));
    frames(30);
    services.highScores->_defaultGlobalHighScore = 1000;
    p.score->GainScore(900);
    p.pipeline->ForceGameOver();
    for (int i = 0; i < 120 && !rescues.revive->ShownPopup(); ++i) frames(1);
    ASSERT_NE(rescues.revive->ShownPopup(), nullptr);
    frames(90);  // the popup's scale-up and the blocker's fade, and an ad loaded

    int w = 0, h = 0;
    std::vector<uint8_t> px;
    ASSERT_TRUE(backend.Capture(w, h, px));
    if (const char* out = std::getenv("ZOLT_SHOT_DIR")) backend.SaveScreenshot((std::filesystem::path(out) / "revive.png").string());
    auto at = [&](int x, int y) { return &px[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4]; };
    // The popup's panel in the middle of the window is the style's surface, not dimmed.
    const uint8_t* mid = at(w / 2 + 200, h / 2 + 40);
    const engine::Color surface = zolt::style::color::kSurface;
    EXPECT_NEAR(mid[0], surface.r * 255, 3);
    EXPECT_NEAR(mid[1], surface.g * 255, 3);
    EXPECT_NEAR(mid[2], surface.b * 255, 3);
    // Beside it the game is dimmed by the blocker.
    const uint8_t* edge = at(8, h / 2);
    EXPECT_LT(edge[0] + edge[1] + edge[2], 3 * 80);

    // Refused: the item offer counts down over the board (a reroll in stock can save the game).
    services.inventory->Obtain(services.items->Get("reroll"), 1, -1);
    dynamic_cast<zolt::RevivePopup*>(rescues.revive->ShownPopup())->Refuse();
    frames(80);
    ASSERT_TRUE(rescues.counterText->gameObject().activeSelf());
    EXPECT_EQ(rescues.counterText->text(), "2");
    ASSERT_TRUE(backend.Capture(w, h, px));
    if (const char* out = std::getenv("ZOLT_SHOT_DIR"))
      backend.SaveScreenshot((std::filesystem::path(out) / "countdown.png").string());
    // White strokes of the digit over the dark board, in a box around its middle.
    const engine::Vec2 digit = p.camera->WorldToScreenPoint(rescues.counterText->transform().position()).xy();
    int white = 0;
    for (int dy = -60; dy <= 60; dy += 2)
      for (int dx = -40; dx <= 40; dx += 2) {
        const uint8_t* q = at(static_cast<int>(digit.x * 0.5f) + dx, h - static_cast<int>(digit.y * 0.5f) + dy);
        if (q[0] > 200 && q[1] > 200 && q[2] > 200) ++white;
      }
    EXPECT_GT(white, 20);
    e.NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
  }
}

}  // namespace

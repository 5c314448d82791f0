/*
 * Plays a short game on the headless backend, quits it, continues it from its save in an offscreen
 * window and checks what the HUD draws there. The two halves share nothing but the save folder, so
 * the engine and services of the first are shut down before the second starts. ContinueInWindow
 * leaves the captured pixels and the HUD component behind, and the tests compare component values
 * with the colours found at the matching places.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench/driver/AutoPlayer.h"
#include "core/environment/GameEnvironment.h"
#include "core/environment/GamePlacementStack.h"
#include "core/scoring/InGameLevelController.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/GameHudDisplays.h"
#include "core/scene/NormalGameApp.h"
#include "core/scene/NormalGameScene.h"
#include "core/scene/NormalGameServices.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/save/SaveManager.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};

// A game played a few placements headless and quit, then continued in the
// offscreen desktop window at 540 x 960 (half the canvas).
class HudShot : public ::testing::Test {
 protected:
  void SetUp() override {
    zolt::GamePlacementStack::Clear();
    dir_ = std::filesystem::temp_directory_path() / ("zolt_hudshot_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
  }
  void TearDown() override {
    // The window is missing when a test fails before opening it. Quitting can save the game, so
    // the writes are awaited next, while the folder still exists.
    if (sdl_) sdl_->engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    sdl_.reset();
    zolt::NormalGameServices::Shutdown();
    zolt::GamePlacementStack::Clear();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }

  // level: the level the game is at when it is quit (1: as played).
  void PlayHeadless(int placements, int best, int level = 1) {
    auto headless = std::make_unique<HeadlessBackend>(EngineConfig{dir_.string(), 11, true});
    zolt::NormalGameApp::Register(headless->engine());
    // The best score is recorded before the game starts, so it is already there when the game
    // opens.
    zolt::NormalGameServices::Boot().highScores->RecordHighScore(best, best);
    auto open = zolt::NormalGameApp::Start(true);
    // Gives up after 600 frames, so a game that does not open fails the test instead of hanging
    // it.
    ASSERT_TRUE(headless->RunUntil([&] { return open.IsDone(); }, 600));
    ASSERT_TRUE(open.Result());
    const zolt::NormalGameScene::Parts p = zolt::NormalGameScene::Find(headless->engine())->parts();
    auto waiting = [&] { return p.pipeline->CurrentState() == &p.pipeline->WaitPlayerActionState(); };
    for (int i = 0; i < placements; ++i) {
      // A drag counts only while the pipeline waits for the player, so each move is held back
      // until the previous one has been fully dealt with.
      ASSERT_TRUE(headless->RunUntil(waiting, 600));
      auto m = driver::ChooseMove(p);
      ASSERT_TRUE(m.has_value());
      driver::DragAndDrop(*headless, p, *m, [&] { headless->Step(); });
    }
    // The last placement has to be finished as well before the level is forced and the game is
    // saved.
    ASSERT_TRUE(headless->RunUntil(waiting, 600));
    if (level > 1) p.environment->Get<zolt::InGameLevelController>().ForceSetLevel(level);
    headless->engine().NotifyQuit();  // quits at INGAME: the game is saved
    Korvi::Save::SaveManager::WaitForPendingWrites();
    // Same order as in TearDown: backend first, then the services, then the placement stack.
    headless.reset();
    zolt::NormalGameServices::Shutdown();
    zolt::GamePlacementStack::Clear();
  }

  void ContinueInWindow(const char* shot = "zolt_hud_midplay.png") {
    SdlOptions o;
    o.offscreen = true;
    sdl_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 11, false}, o);
    ASSERT_TRUE(sdl_->ok());
    sdl_->engine().Extension<Localization>().Load();
    zolt::NormalGameApp::Register(sdl_->engine());
    auto open = zolt::NormalGameApp::Start(false);
    // Start finishes over several frames, so they have to be run here; 600 of them are ten seconds
    // of game time.
    for (int i = 0; i < 600 && !open.IsDone(); ++i) sdl_->Frame(1.0 / 60);
    ASSERT_TRUE(open.IsDone() && open.Result());
    for (int i = 0; i < 120; ++i) sdl_->Frame(1.0 / 60);  // counters and the bar settle
    ASSERT_TRUE(sdl_->Capture(w_, h_, pixels_));
    // Written beside the test folder and not into it, so the picture is still there after
    // TearDown.
    sdl_->SaveScreenshot((std::filesystem::temp_directory_path() / shot).string());
    if (Scene* scene = sdl_->engine().GetScene(zolt::NormalGameScene::kSceneName))
      displays_ = scene->FindComponent<zolt::GameHudDisplays>();
  }

  Rgb At(Vec2 canvas) const {
    // The canvas is 1080 by 1920 with y pointing up, the capture half that size with y pointing
    // down. Canvas (100, 1900) is therefore pixel (50, 10). Points outside are clamped to the
    // nearest edge pixel.
    const int x = std::clamp(static_cast<int>(canvas.x * 0.5f), 0, w_ - 1);
    const int y = std::clamp(static_cast<int>((1920 - canvas.y) * 0.5f), 0, h_ - 1);
    const uint8_t* px = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
    return {px[0], px[1], px[2]};
  }
  int LitIn(const RectF& r) const {
    int n = 0;
    // Two canvas units are one captured pixel, so this step looks at each pixel of the rectangle
    // about once.
    for (float y = r.y; y < r.y + r.h; y += 2)
      for (float x = r.x; x < r.x + r.w; x += 2) {
        const Rgb c = At({x, y});
        n += c.r + c.g + c.b > 300;  // the backdrop is near black
      }
    return n;
  }
  // Searches depth first, starting with the object itself, and returns the first match, or null if
  // the name does not occur.
  GameObject* Named(GameObject& from, const std::string& name) {
    if (from.name() == name) return &from;
    for (auto& child : from.children())
      if (GameObject* hit = Named(*child, name)) return hit;
    return nullptr;
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> sdl_;
  zolt::GameHudDisplays* displays_ = nullptr;  // the continued game's
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> pixels_;
};

TEST_F(HudShot, AGameInPlayShowsTheBestScoreToBeatAndAFillingLevelBar) {
  PlayHeadless(8, 5000);
  ContinueInWindow();
  // A failed ASSERT inside the helpers ends just the helper; displays_ is then still null, and the
  // test stops here.
  ASSERT_NE(displays_, nullptr);
  zolt::GameHudDisplays* displays = displays_;

  // The score to beat: today's best, drawn in the HUD's corner.
  GameObject* bestGo = Named(displays->gameObject(), "BestLabel");
  ASSERT_NE(bestGo, nullptr);
  Text& best = *bestGo->GetComponent<Text>();
  EXPECT_EQ(best.text(), "5000");
  // The text could be set and still not be visible, so lit pixels are counted in its rectangle
  // too.
  EXPECT_GT(LitIn(RectTransform::Ensure(best.gameObject()).WorldRect()), 20);

  // The level bar: the filled part of the track is drawn in another colour than
  // the empty rest.
  GameObject* bar = Named(displays->gameObject(), "LevelBar");
  ASSERT_NE(bar, nullptr);
  GameObject* filledGo = Named(*bar, "Filled");
  ASSERT_NE(filledGo, nullptr);
  const float fill = filledGo->GetComponent<Image>()->fillAmount();
  // The bar must be neither nearly empty nor nearly full, or one of the two sample points would
  // have too little room around it.
  ASSERT_GT(fill, 0.02f);
  ASSERT_LT(fill, 0.9f);
  const RectF track = RectTransform::Ensure(*bar).WorldRect();
  const float midY = track.y + track.h / 2;
  // Each sample is taken in the middle of its part. With a fill of 0.4 they lie at 0.2 and 0.7 of
  // the track's width.
  const Rgb filledPx = At({track.x + track.w * fill / 2, midY});
  const Rgb emptyPx = At({track.x + track.w * (fill + 1) / 2, midY});
  EXPECT_GT(std::abs(filledPx.r - emptyPx.r) + std::abs(filledPx.g - emptyPx.g) + std::abs(filledPx.b - emptyPx.b), 60)
      << filledPx.r << "," << filledPx.g << "," << filledPx.b << " against " << emptyPx.r << "," << emptyPx.g << ","
      << emptyPx.b;
}

TEST_F(HudShot, TheLevelBarShowsItsMultiplierOnTheThemesBubble) {
  // Level 3 is forced before the quit, and the continued game must show it as "x3".
  PlayHeadless(4, 5000, 3);
  ContinueInWindow("zolt_hud_bonus_bubble.png");
  ASSERT_NE(displays_, nullptr);
  zolt::GameHudDisplays* displays = displays_;
  GameObject* bubble = Named(displays->gameObject(), "BonusBubble");
  ASSERT_NE(bubble, nullptr);
  EXPECT_EQ(Named(*bubble, "BonusText")->GetComponent<Text>()->text(), "x3");
  // Full scale means that the bubble has finished appearing before its pixels are counted.
  EXPECT_FLOAT_EQ(bubble->transform().localScale().x, 1.0f);
  // The default theme's gold bubble, with the value in dark letters on it.
  const RectF r = RectTransform::Ensure(*bubble).WorldRect();
  int gold = 0, dark = 0;
  // The margin of 4 units leaves out the rim of the bubble, where other colours may show through.
  for (float y = r.y + 4; y < r.y + r.h - 4; y += 2)
    for (float x = r.x + 4; x < r.x + r.w - 4; x += 2) {
      const Rgb c = At({x, y});
      // Each comparison adds 1 or 0. Gold is strong red and green with little blue; dark means
      // that the three channels together stay below 200 of 765.
      gold += c.r > 200 && c.g > 170 && c.b < 130;
      dark += c.r + c.g + c.b < 200;
    }
  // The limits are low on purpose: the fill and the letters must be present, but their exact shape
  // is left open.
  EXPECT_GT(gold, 200);
  EXPECT_GT(dark, 10);
}

}  // namespace

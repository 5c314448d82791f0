#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/gameflow/NormalGameOverHandler.h"
#include "core/records/HighScoreManager.h"
#include "core/result/GameOverFooterUI.h"
#include "core/result/NormalGameOverUI.h"
#include "core/result/NumberGameOverUI.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "framework/ui/style/Icons.h"
#include "core/result/ResultScreens.h"
#include "core/scene/NormalGameServices.h"
#include "engine/async/CompletionSource.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/AdsSystem.h"
#include "shell_base/ads/NoAdsController.h"
#include "tests/support/HandAds.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};

class NoNoAds : public zolt::NoAdsController {
 public:
  bool NoAdsOn() const override { return false; }
};

// The result screens on the offscreen desktop backend at 540 x 960 (half the canvas).
class ResultShot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zolt_resultshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 5, false}, o);
    ASSERT_TRUE(backend_->ok());
    Engine& e = backend_->engine();
    e.Extension<Localization>().Load();
    zolt::AdsManager::AdsBlocked = false;
    auto& adsGo = e.PersistentScene().CreateObject("Ads");
    auto& ads = adsGo.AddComponent<testsupport::HandAds>();
    ads.ready = true;
    manager_.Initialize(ads, adsGo.AddComponent<NoNoAds>());
    canvas_ = &e.CreateObject("Hud");
    canvas_->AddComponent<Canvas>();
  }
  void TearDown() override {
    backend_.reset();
    zolt::NormalGameServices::Shutdown();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Frames(int n) {
    for (int i = 0; i < n; ++i) backend_->Frame(1.0 / 60);
  }
  void Shoot(const char* name) {
    ASSERT_TRUE(backend_->Capture(w_, h_, pixels_));
    backend_->SaveScreenshot((std::filesystem::temp_directory_path() / name).string());
  }
  Rgb At(Vec2 canvas) const {
    const int x = std::clamp(static_cast<int>(canvas.x * 0.5f), 0, w_ - 1);
    const int y = std::clamp(static_cast<int>((1920 - canvas.y) * 0.5f), 0, h_ - 1);
    const uint8_t* px = &pixels_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
    return {px[0], px[1], px[2]};
  }
  int Count(Vec2 from, Vec2 to, const std::function<bool(Rgb)>& pred) const {
    int n = 0;
    for (float y = from.y; y < to.y; y += 2)
      for (float x = from.x; x < to.x; x += 2)
        if (pred(At({x, y}))) ++n;
    return n;
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> backend_;
  zolt::AdsManager manager_;
  GameObject* canvas_ = nullptr;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> pixels_;
};

TEST_F(ResultShot, TheNormalResultShowsTheBestScoreItsBonusRowAndTheCoinFooter) {
  // The currencies, whose coin the footer draws, and the best the game just set.
  zolt::NormalGameServices::Boot().highScores->RecordHighScore(1234, 1234);
  zolt::NormalGameOverUI* ui = zolt::ResultScreens::BuildNormal(*canvas_, &manager_);
  auto& handler = canvas_->AddComponent<zolt::NormalGameOverHandler>(zolt::NormalGameOverHandler::SceneParts{});
  ui->Initialize(handler);
  int footers = 0;
  auto sub = zolt::NormalGameOverUI::FooterShown().Subscribe([&] { ++footers; });
  zolt::GameCompletePayload p;
  p.score = 1234;
  p.coin = 280;
  p.globalBestBroken = true;
  p.bonusPercentDatas.emplace();
  p.bonusPercentDatas->push_back({"skin", 5});
  handler.OnGameComplete.Invoke(p);
  ui->PlayGameOverUI();
  for (int i = 0; i < 600 && footers == 0; ++i) Frames(1);
  ASSERT_EQ(footers, 1);
  Frames(40);  // the footer fully in
  Shoot("zolt_result_normal.png");

  auto gold = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 110; };
  auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  auto dark = [](Rgb c) { return c.r < 70 && c.g < 70 && c.b < 90; };
  // The dimmed backdrop, the panel the texts stand on, the "NEW BEST" score in the
  // all-time colour, the bonus row, the coins in gold and the gold double-coin
  // offer with its dark text.
  const Rgb corner = At({30, 30});
  EXPECT_LT(corner.r + corner.g + corner.b, 120);
  const Rgb panel = At({120, 1000});
  EXPECT_GT(panel.b, panel.r + 20);
  EXPECT_GT(panel.r + panel.g + panel.b, corner.r + corner.g + corner.b + 60);
  EXPECT_GT(Count({240, 1280}, {840, 1460}, gold), 80);      // 1234 in the best colour
  EXPECT_GT(Count({300, 1460}, {780, 1580}, white), 20);     // the label above it
  EXPECT_GT(Count({140, 970}, {940, 1060}, white), 60);      // "SKIN BONUS  +58"
  EXPECT_GT(Count({300, 700}, {780, 860}, gold), 40);        // the coins
  EXPECT_GT(Count({380, 740}, {480, 840}, gold), 40);        // the coin drawn before them
  EXPECT_GT(Count({240, 580}, {840, 680}, gold), 300);       // the offer button
  EXPECT_GT(Count({240, 580}, {840, 680}, dark), 20);        // its text
}

// The target's star is the star icon filling from the bottom, not a square: half
// the target fills its lower body, not the gap between its legs nor its top.
TEST_F(ResultShot, TheTargetResultFillsItsStarToTheShareReached) {
  zolt::style::Icons::Load();
  zolt::NumberGameOverUI* ui = zolt::ResultScreens::BuildNumber(*canvas_, &manager_);
  auto& handler = canvas_->AddComponent<zolt::NumberGameOverHandler>(zolt::NumberGameOverHandler::SceneParts{});
  ui->Initialize(handler);
  handler.OnGameComplete.Invoke(zolt::GameCompletePayload{});
  handler.CurrentScore = 500;
  handler.TargetScore = 1000;
  ui->PlayGameOverUI();
  Frames(150);
  Shoot("zolt_result_number.png");
  zolt::style::Icons::Clear();

  auto gold = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 110; };
  const Vec2 star{540, 960 + 180};  // its centre; the box is 380 wide
  EXPECT_GT(Count(star + Vec2{-80, -90}, star + Vec2{80, -20}, gold), 200);  // the lower body
  EXPECT_EQ(Count(star + Vec2{-20, -185}, star + Vec2{20, -150}, gold), 0);  // between the legs
  EXPECT_EQ(Count(star + Vec2{-40, 60}, star + Vec2{40, 120}, gold), 0);     // above the half
  EXPECT_EQ(Count(star + Vec2{-185, 150}, star + Vec2{-140, 185}, gold), 0);  // a top corner of the box
  const Rgb panel = At({120, 1000});
  EXPECT_GT(panel.b, panel.r + 20);  // the panel the result stands on
}

TEST_F(ResultShot, AUiImageMaterialGreysAndBrightensWhatItDraws) {
  auto square = [&](const char* name, Vec2 pos) -> Image& {
    auto& go = canvas_->AddChild(name);
    auto& rt = RectTransform::Ensure(go);
    rt.SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
    rt.SetSizeDelta({200, 200});
    rt.SetAnchoredPosition(pos);
    auto& img = go.AddComponent<Image>();
    img.SetSprite(std::const_pointer_cast<Sprite>(ProceduralSprites::White()));
    img.SetColor({0.8f, 0.1f, 0.1f, 1});
    return img;
  };
  square("plain", {-300, 0});
  square("grey", {0, 0}).material().SetFloat("Saturation", 0);
  square("bright", {300, 0}).material().SetFloat("_Exposure", 0.9f);
  Frames(2);
  Shoot("zolt_result_materials.png");
  const Rgb plain = At({240, 960}), grey = At({540, 960}), bright = At({840, 960});
  EXPECT_GT(plain.r - plain.g, 150);
  EXPECT_LT(std::abs(grey.r - grey.g), 8) << grey.r << "," << grey.g << "," << grey.b;
  EXPECT_GT(bright.g, plain.g + 5);
  EXPECT_GT(bright.r, plain.r + 20);
}

}  // namespace

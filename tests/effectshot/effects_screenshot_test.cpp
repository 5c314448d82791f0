#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/effects/LevelUpEffect.h"
#include "core/events/BlockEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/scene/BoardPrefabs.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/text/Localization.h"
#include "engine/ui/Canvas.h"
#include "core/effects/InGameEffect.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "features/effects/EffectTemplates.h"
#include "features/effects/InGameVFXLayer.h"
#include "features/effects/ScoreEffectManager.h"

namespace {

using namespace engine;

struct Rgb {
  int r, g, b;
};

// A block in the world, the effect canvas over it and the particle layer, on the
// offscreen desktop backend at 540 x 960 (half the canvas).
class EffectShot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zolt_effectshot_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir_);
    SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 5, false}, o);
    ASSERT_TRUE(backend_->ok());
    Engine& e = backend_->engine();
    e.Extension<Localization>().Load();
    camera_ = &e.CreateObject("Camera").AddComponent<Camera>();
    camera_->orthographicSize = 10;
    block_ = e.Instantiate(zolt::BoardPrefabs::Block(zolt::BoardPrefabs::DefaultEquipment())).GetComponent<zolt::BlockObject>();
    block_->transform().SetPosition({-2, 4, 0});
    block_->transform().SetLocalScale({3, 3, 1});
    block_->SetBlockColorIndex(0);
    e.CreateObject("VFX").AddComponent<zolt::InGameVFXLayer>(zolt::EffectTemplates::BlockRemovalParticle());

    auto& canvasGo = e.CreateObject("Hud");
    canvasGo.AddComponent<Canvas>();
    auto& playerGo = canvasGo.AddChild("Effects");
    auto& prt = RectTransform::Ensure(playerGo);
    prt.SetAnchors({0, 0}, {1, 1});
    prt.SetSizeDelta({0, 0});
    auto& player = playerGo.AddComponent<zolt::InGameEffectPlayer>();
    player_ = &player;
    auto& managerGo = canvasGo.AddChild("ScoreEffects");
    auto& rt = RectTransform::Ensure(managerGo);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    zolt::ScoreEffectManager::Templates t;
    t.scoreEffect = zolt::EffectTemplates::ScorePopup();
    t.comboEffect = zolt::EffectTemplates::Combo();
    t.wowEffects = {zolt::EffectTemplates::Wow("NICE!", zolt::WowEffect::Type::Default)};
    manager_ = &managerGo.AddComponent<zolt::ScoreEffectManager>(std::move(t), nullptr, rt, player, nullptr);
    manager_->Initialize();
    Frames(70);  // the particle pool warms up
  }
  void TearDown() override {
    backend_.reset();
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
  // Pixels in a canvas rectangle that are bright and coloured like `like` (within tol).
  int Count(Vec2 from, Vec2 to, const std::function<bool(Rgb)>& pred) const {
    int n = 0;
    for (float y = from.y; y < to.y; y += 2)
      for (float x = from.x; x < to.x; x += 2)
        if (pred(At({x, y}))) ++n;
    return n;
  }
  Vec2 Screen(Vec3 world) const { return camera_->WorldToScreenPoint(world).xy(); }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> backend_;
  Camera* camera_ = nullptr;
  zolt::BlockObject* block_ = nullptr;
  zolt::ScoreEffectManager* manager_ = nullptr;
  zolt::InGameEffectPlayer* player_ = nullptr;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> pixels_;
};

TEST_F(EffectShot, ComboPopupAndParticlesShowAndTheGreyedBlockLosesItsColour) {
  const Vec2 blockCentre = Screen(block_->transform().position());
  Shoot("zolt_effects_before.png");
  const Rgb coloured = At(blockCentre);
  ASSERT_GT(coloured.r - coloured.b, 60) << "the skin's red block";

  zolt::ScoreDetail d;
  d.multi = 1;
  d.comboCounter = 3;
  d.scoreSum = 120;
  d.blockCenter = {0.75f, 0.3f};
  zolt::EventBroadcaster::Broadcast(zolt::GetScoreEvent(d));
  zolt::BlockRemovingSequenceStart burst;
  burst.position = {3, -3, 0};
  burst.effectColor = Color(0.2f, 1, 0.2f);
  zolt::EventBroadcaster::Broadcast(burst);
  block_->GameOver();
  Frames(24);  // 0.4 s: the combo faded in, the popup showing, sparks flying
  Shoot("zolt_effects_playing.png");

  auto yellowish = [](Rgb c) { return c.r > 180 && c.g > 140 && c.b < 140; };
  auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  auto green = [](Rgb c) { return c.g > 150 && c.r < 140 && c.b < 140; };
  // "COMBO" in gold above the middle, "x3" in white under it.
  EXPECT_GT(Count({240, 1400}, {840, 1560}, yellowish), 40);
  EXPECT_GT(Count({380, 1260}, {700, 1420}, white), 40);
  // The popup near (0.75, 0.3) of the screen, in the block colour (white without a skin colour).
  EXPECT_GT(Count({700, 460}, {960, 700}, [](Rgb c) { return c.r > 80 && c.g > 80 && c.b > 80; }), 20);
  // Green sparks around the removed block's place.
  const Vec2 at = Screen(burst.position);
  EXPECT_GT(Count(at - Vec2{300, 300}, at + Vec2{300, 300}, green), 5);

  Frames(50);  // the greying is done after 0.5 s, and the combo's plate over the block is gone
  Shoot("zolt_effects_greyed.png");
  const Rgb grey = At(blockCentre);
  EXPECT_LT(std::abs(grey.r - grey.b), 12) << grey.r << "," << grey.g << "," << grey.b;
  EXPECT_LT(std::abs(grey.r - grey.g), 12);
}

TEST_F(EffectShot, LevelUpShowsTheLevelAndTheMultiplierWithTheirIcons) {
  auto& go = backend_->engine().Instantiate(zolt::LevelUpEffect::Template({}), &player_->transform());
  auto* effect = go.GetComponent<zolt::LevelUpEffect>();
  effect->Setup(4, 4);
  player_->PlayEffect(*effect, true);
  Frames(30);
  Shoot("zolt_effects_levelup.png");
  auto white = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  auto gold = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; };
  EXPECT_GT(Count({240, 800}, {840, 1120}, white), 60);  // "4" and "x4"
  EXPECT_GT(Count({240, 800}, {840, 1120}, gold), 60);   // the star and the arrow
  // On their plate, which keeps them readable over bright blocks.
  EXPECT_GT(Count({300, 860}, {780, 1060}, [](Rgb c) { return c.b > c.r + 20 && c.b > 50; }), 1000);
}

// "NEW BEST" in gold over gold blocks, or "+5" in the colour of the blocks it
// cleared, does not read: the words stand on a dark plate, whatever is under them.
TEST_F(EffectShot, TheNewBestBannerAndAScorePopupStandOnDarkPlatesOverYellowBlocks) {
  Engine& e = backend_->engine();
  auto& yellow = e.CreateObject("YellowBoard");
  yellow.AddComponent<Canvas>().SetSortingOrder(-1);
  auto& fill = yellow.AddChild("Fill");
  RectTransform::Ensure(fill).StretchToParent();
  fill.AddComponent<Image>().SetColor({1, 0.84f, 0.31f, 1});
  auto& go = e.Instantiate(zolt::EffectTemplates::Banner("NEW BEST", {}, nullptr), &player_->transform());
  player_->PlayEffect(*go.GetComponent<zolt::InGameEffect>(), true);
  zolt::ScoreDetail d;
  d.scoreType = zolt::ScoreType::None;  // at once
  d.scoreSum = 5;
  d.blockCenter = {0.5f, 0.3f};
  zolt::EventBroadcaster::Broadcast(zolt::GetScoreEvent(d));
  Frames(40);  // the letters and the popup in
  Shoot("zolt_effects_new_best.png");
  auto dark = [](Rgb c) { return c.r + c.g + c.b < 200; };
  auto gold = [](Rgb c) { return c.r > 200 && c.g > 150 && c.b < 120; };
  auto light = [](Rgb c) { return c.r > 200 && c.g > 200 && c.b > 200; };
  const Vec2 banner{540, 960 + 250}, popup{540, 0.3f * 1920};
  EXPECT_GT(Count(banner - Vec2{300, 60}, banner + Vec2{300, 60}, dark), 1000);  // the plate
  EXPECT_GT(Count(banner - Vec2{300, 60}, banner + Vec2{300, 60}, gold), 100);   // the letters on it
  EXPECT_GT(Count(popup - Vec2{100, 40}, popup + Vec2{100, 40}, dark), 300);     // the popup's plate
  EXPECT_GT(Count(popup - Vec2{100, 40}, popup + Vec2{100, 40}, light), 20);     // "+5" on it
}

}  // namespace

// What each scoring placement shows: the popup, the combo or praise effect, the
// best-score banners and the vibration of the big moments.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/effects/InGameEffect.h"
#include "core/effects/InGameEffectPlayer.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/records/InGameConfig.h"
#include "core/records/Vibration.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "features/effects/ComboEffect.h"
#include "features/effects/EffectTemplates.h"
#include "features/effects/NewBestEffect.h"
#include "features/effects/ScoreEffect.h"
#include "features/effects/ScoreEffectManager.h"
#include "features/effects/WowEffect.h"
#include "platform/device/Vibrator.h"

using namespace zolt;

namespace {

struct SwitchConfig : InGameConfig {
  bool wow = true;
  bool WowEffectOn() const override { return wow; }
  void SetWowEffectOn(bool on) override { wow = on; }
  bool LevelUpEffectOn() const override { return true; }
  void SetLevelUpEffectOn(bool) override {}
  bool DailyChallengeUnlocked() const override { return false; }
  bool FooterPanelUnlocked() const override { return false; }
  bool DailyPlantUnlocked() const override { return false; }
  bool AdsRemoved() const override { return false; }
  bool AdsEnabled() const override { return false; }
  void Initialize() override {}
  void UnlockDailyChallenge() override {}
  void UnlockFooterPanel() override {}
  void UnlockDailyPlant() override {}
};

class ScoreEffectsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    platform::Vibrator::SetDevice(vibrator);
    Vibration::Shutdown();
    Vibration::Init();
    engine::Engine& e = backend.engine();
    auto& canvasGo = e.CreateObject("Canvas");
    canvasGo.AddComponent<engine::Canvas>();
    auto& playerGo = canvasGo.AddChild("Effects");
    engine::RectTransform::Ensure(playerGo).SetAnchors({0, 0}, {1, 1});
    player = &playerGo.AddComponent<InGameEffectPlayer>();
    auto& managerGo = canvasGo.AddChild("ScoreEffects");
    auto& rt = engine::RectTransform::Ensure(managerGo);
    rt.SetAnchors({0, 0}, {1, 1});
    rt.SetSizeDelta({0, 0});
    ScoreEffectManager::Templates t;
    t.scoreEffect = EffectTemplates::ScorePopup();
    using Type = WowEffect::Type;
    for (const char* w : {"A", "B", "C", "D"}) t.wowEffects.push_back(EffectTemplates::Wow(w, Type::Default));
    t.comboEffect = EffectTemplates::Combo();
    t.newBestEffect = EffectTemplates::Banner("BEST", {}, nullptr);
    t.dailyBestEffect = EffectTemplates::Banner("DAY", {}, nullptr);
    manager = &managerGo.AddComponent<ScoreEffectManager>(std::move(t), nullptr, rt, *player, &config);
    manager->Initialize();
    manager->Initialize();  // a second load subscribes once
    backend.Step();
  }
  void TearDown() override {
    Vibration::Shutdown();
    platform::Vibrator::SetDevice(nullptr);
  }

  static ScoreDetail Detail(int multi, int combo, bool global = false, bool daily = false) {
    ScoreDetail d;
    d.multi = multi;
    d.comboCounter = combo;
    d.scoreSum = 10 * (multi + 1);
    d.scoreType = multi == 0 ? ScoreType::None : ScoreType::Single;
    d.blockCenter = {0.75f, 0.25f};
    d.globalHighScoreUpdated = global;
    d.dailyHighScoreUpdated = daily;
    return d;
  }
  void Score(const ScoreDetail& d) { EventBroadcaster::Broadcast(GetScoreEvent(d)); }
  size_t Vibrations() const { return vibrator->Calls().size(); }
  std::vector<ScoreEffect*> Popups() const {
    return manager->gameObject().GetComponentsInChildren<ScoreEffect>(true);
  }
  void Run(double ms) {
    for (double t = 0; t < ms; t += 1000.0 / 60) backend.Step();
  }

  std::shared_ptr<platform::Vibrator> vibrator = std::make_shared<platform::Vibrator>(true, "Android OS 9 / API-28 (x)");
  engine::HeadlessBackend backend{{"", 1, false}};
  SwitchConfig config;
  InGameEffectPlayer* player = nullptr;
  ScoreEffectManager* manager = nullptr;
};

TEST_F(ScoreEffectsTest, EachPlacementPicksItsEffectPriorityAndVibration) {
  enum class Kind { None, Wow, Combo, Banner };
  struct Case {
    const char* what;
    ScoreDetail detail;
    Kind playing;
    int priority;      // of the effect playing
    size_t waiting;    // queued behind it
    size_t vibrations;
  } cases[] = {
      {"one line", Detail(1, 1), Kind::None, 0, 0, 0},
      {"two lines", Detail(2, 1), Kind::Wow, 0, 0, 0},
      {"five lines: index 3", Detail(5, 1), Kind::Wow, 30, 0, 1},
      {"six lines wrap to index 0", Detail(6, 1), Kind::Wow, 0, 0, 0},
      {"combo 2", Detail(1, 2), Kind::Combo, 22, 0, 0},
      {"combo 3 vibrates", Detail(2, 3), Kind::Combo, 23, 0, 1},
      {"overall best", Detail(1, 1, true), Kind::Banner, 111, 0, 1},
      {"overall wins over daily", Detail(0, 0, true, true), Kind::Banner, 111, 0, 1},
      {"praise, then the daily banner waits", Detail(2, 1, false, true), Kind::Wow, 0, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    vibrator->ClearCalls();
    Score(c.detail);
    InGameEffect* head = player->Current();
    switch (c.playing) {
      case Kind::None: EXPECT_EQ(head, nullptr); break;
      case Kind::Wow: ASSERT_NE(dynamic_cast<WowEffect*>(head), nullptr); break;
      case Kind::Combo:
        ASSERT_NE(dynamic_cast<ComboEffect*>(head), nullptr);
        EXPECT_EQ(static_cast<ComboEffect*>(head)->ComboCount(), c.detail.comboCounter);
        break;
      case Kind::Banner: ASSERT_NE(dynamic_cast<NewBestEffect*>(head), nullptr); break;
    }
    if (head) {
      EXPECT_EQ(head->Priority, c.priority);
    }
    EXPECT_EQ(player->QueueCount(), head ? 1 + c.waiting : 0);
    EXPECT_EQ(Vibrations(), c.vibrations);
    Run(8000);  // everything played out
    EXPECT_EQ(player->Current(), nullptr);
  }
}

TEST_F(ScoreEffectsTest, AComboPreemptsThePraiseAndABannerWaitsForTheCombo) {
  Score(Detail(2, 1));
  auto* wow = dynamic_cast<WowEffect*>(player->Current());
  ASSERT_NE(wow, nullptr);
  Score(Detail(1, 2, true));
  // The praise finished at once and goes; the combo plays; the banner waits.
  EXPECT_TRUE(wow->gameObject().IsPendingDestroy());
  ASSERT_NE(dynamic_cast<ComboEffect*>(player->Current()), nullptr);
  EXPECT_EQ(player->QueueCount(), 2u);
  Run(1200);
  EXPECT_NE(dynamic_cast<NewBestEffect*>(player->Current()), nullptr);
}

TEST_F(ScoreEffectsTest, PopupShowsAtOnceWithoutAClearAndAfter300msWithOne) {
  Score(Detail(0, 0));
  ASSERT_EQ(Popups().size(), 1u);
  ScoreEffect* quiet = Popups()[0];
  EXPECT_TRUE(quiet->scoreTM->enabled());
  EXPECT_EQ(quiet->scoreTM->text(), "+10");
  // At the placed shape: the viewport point mapped onto the canvas around its centre.
  EXPECT_NEAR(quiet->transform().localPosition().x, 0.25f * 1080, 0.5f);
  EXPECT_NEAR(quiet->transform().localPosition().y, -0.25f * 1920, 0.5f);

  Score(Detail(1, 1));
  ASSERT_EQ(Popups().size(), 2u);
  ScoreEffect* clearing = Popups()[1];
  Run(250);
  EXPECT_FALSE(clearing->scoreTM->enabled());
  Run(100);
  EXPECT_TRUE(clearing->scoreTM->enabled());
  EXPECT_EQ(clearing->scoreTM->text(), "+20");

  // Both go back to the pool when done and are used again.
  Run(1500);
  EXPECT_EQ(manager->PooledScoreEffects(), 2u);
  Score(Detail(0, 0));
  EXPECT_EQ(Popups().size(), 2u);
}

TEST_F(ScoreEffectsTest, WithTheSwitchOffNothingShowsOrVibratesButTheScoreIsPassedOn) {
  config.wow = false;
  std::vector<int> passed;
  auto sub = manager->OnGetScore().Subscribe([&](const ScoreDetail& d) { passed.push_back(d.multi); });
  Score(Detail(3, 4, true));
  EXPECT_TRUE(Popups().empty());
  EXPECT_EQ(player->Current(), nullptr);
  EXPECT_EQ(Vibrations(), 0u);
  EXPECT_EQ(passed, std::vector<int>{3});
}

// "+52" drawn over the combo's "x2" reads as neither: a popup that would land on a
// banner's text moves off it, up or down, and stays in its column; one clear of
// every banner stays at the placed shape.
TEST_F(ScoreEffectsTest, APopupLandingOnABannersTextMovesOffItAndOneClearOfThemStaysPut) {
  struct Case {
    const char* what;
    ScoreDetail detail;
    float at;     // the popup's height on the canvas, from its centre
    bool moves;
  } cases[] = {
      {"on the combo count", Detail(1, 2), 340, true},
      {"on the word combo", Detail(1, 3), 500, true},
      {"on the praise, with the best banner waiting below it", Detail(2, 1, true), 300, true},
      {"below every banner", Detail(1, 2), -500, false},
      {"on the top row, over a combo that leaves no room above it", Detail(1, 2), 800, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ScoreDetail d = c.detail;
    d.blockCenter = {0.4f, 0.5f + c.at / 1920};
    Score(d);
    Run(350);  // a clearing popup shows after 300 ms
    ScoreEffect* popup = nullptr;
    for (ScoreEffect* p : Popups())
      if (p->gameObject().activeSelf()) popup = p;
    ASSERT_NE(popup, nullptr);
    const engine::Vec3 pos = popup->transform().localPosition();
    EXPECT_NEAR(pos.x, -0.1f * 1080, 0.5f);
    // Below the top row (240 high) and inside the screen, at its largest.
    const float largest = engine::RectTransform::Ensure(popup->gameObject()).size().y * 0.75f;
    EXPECT_LE(pos.y + largest, 960 - 240 + 0.5f);
    EXPECT_GE(pos.y - largest, -960.0f);
    if (!c.moves) {
      EXPECT_NEAR(pos.y, c.at, 0.5f);
    } else {
      // Clear of every banner's words and plate at the popup's largest (1.5 times its box).
      const float half = engine::RectTransform::Ensure(popup->gameObject()).size().y * 0.75f;
      const float top = 960 + pos.y + half, bottom = 960 + pos.y - half;
      int texts = 0;
      for (engine::Graphic* t : player->gameObject().GetComponentsInChildren<engine::Graphic>(true)) {
        if (t->gameObject().IsPendingDestroy()) continue;
        if (auto* text = dynamic_cast<engine::Text*>(t); text && text->text().empty()) continue;
        ++texts;
        auto& rt = engine::RectTransform::Ensure(t->gameObject());
        const engine::Vec2 centre = rt.LocalToWorld({0, 0});
        const float h = rt.size().y / 2;
        EXPECT_TRUE(bottom >= centre.y + h || top <= centre.y - h)
            << t->gameObject().name() << " at " << centre.y << ", popup at " << 960 + pos.y;
      }
      EXPECT_GT(texts, 0);
    }
    Run(8000);
  }
}

// A popup near the board's bottom ran into the item button under it, and two
// quick placements stacked their popups: it keeps off the screen's buttons and the
// popups still showing, and one showing moves off a banner that comes after it.
TEST_F(ScoreEffectsTest, APopupKeepsOffTheButtonsTheOtherPopupsAndALaterBanner) {
  auto& buttonGo = manager->transform().parent()->gameObject().AddChild("ItemButton");
  auto& brt = engine::RectTransform::Ensure(buttonGo);
  brt.SetSizeDelta({340, 150});
  brt.SetAnchoredPosition({0, -600});
  buttonGo.AddComponent<engine::Button>();
  auto rectOf = [](ScoreEffect& p) {
    const engine::Vec3 at = p.transform().localPosition();
    const engine::Vec2 size = engine::RectTransform::Ensure(p.gameObject()).size() * 1.5f;
    return engine::RectF{at.x - size.x / 2, at.y - size.y / 2, size.x, size.y};
  };
  auto apart = [](engine::RectF a, engine::RectF b) {
    return a.x >= b.x + b.w || b.x >= a.x + a.w || a.y >= b.y + b.h || b.y >= a.y + a.h;
  };
  ScoreDetail d = Detail(0, 0);  // shown at once
  d.blockCenter = {0.5f, 0.5f - 560.0f / 1920};
  Score(d);
  ScoreEffect& first = *Popups().back();
  EXPECT_TRUE(apart(rectOf(first), {-170, -675, 340, 150})) << first.transform().localPosition().y;
  Score(d);
  ScoreEffect& second = *Popups().back();
  ASSERT_NE(&first, &second);
  EXPECT_TRUE(apart(rectOf(first), rectOf(second)));

  // At the board's edge, its box stays inside the screen's side margins.
  ScoreDetail edge = Detail(0, 0);
  edge.blockCenter = {0.01f, 0.5f};
  Score(edge);
  const engine::RectF atEdge = rectOf(*Popups().back());
  EXPECT_GE(atEdge.x, -540.0f + 40);
  EXPECT_LE(atEdge.x + atEdge.w, 540.0f - 40);

  // A combo's banner over a popup that shows already: the popup moves off it.
  Run(1500);
  ScoreDetail up = Detail(0, 0);
  up.blockCenter = {0.5f, 0.5f + 340.0f / 1920};  // on the combo's count
  Score(up);
  ScoreEffect& shown = *Popups().back();
  ScoreDetail combo = Detail(1, 2);
  combo.blockCenter = {0.5f, 0.1f};
  Score(combo);
  auto* banner = dynamic_cast<ComboEffect*>(player->Current());
  ASSERT_NE(banner, nullptr);
  for (engine::Text* t : banner->gameObject().GetComponentsInChildren<engine::Text>(true)) {
    auto& rt = engine::RectTransform::Ensure(t->gameObject());
    const engine::Vec2 c = rt.LocalToWorld({0, 0}) - engine::Vec2{540, 960};
    EXPECT_TRUE(apart(rectOf(shown), {c.x - rt.size().x / 2, c.y - rt.size().y / 2, rt.size().x, rt.size().y}))
        << t->gameObject().name();
  }
}

}  // namespace

// The home side of the running app, reached as a player reaches it: presses at a
// control's centre and keys. Every control of the home and its screens takes such
// a press, the theme tour's skin can be tapped, a skin owned for a while stays in
// use and shows its time left, the back key closes the pouch and
// the ad over it, the interrupt queue keeps its popups for the home, the header's
// medal follows the rank, and the debug tools keep their keys and labels apart.
#include "tests/app/app_support.h"
#include "tests/framework/save_test_support.h"

#include <functional>
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/scene/ModeGameScenes.h"
#include "engine/scene/Scene.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/save/SaveDateTime.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "framework/ui/calendar/Calender.h"
#include "framework/ui/calendar/DateSelector.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/popup/PopupLayer.h"
#include "home/coinpouch/CoinPouchButton.h"
#include "home/dailychallenge/DailyChallenge.h"
#include "home/collection/CollectionHome.h"
#include "home/options/OptionPopup.h"
#include "home/plant/PlantClock.h"
#include "home/rank/RankMedal.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeHeaderPanel.h"
#include "home/theme/ThemeTutorialInCollection.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "shell/boot/PauseMenuSceneExtension.h"
#include "shell/debug/DebugCanvas.h"
#include "shell/debug/DebugPopup.h"
#include "shell/boot/SkinSystemBoot.h"
#include "shell/debug/GameOverSimulator.h"
#include "skins/collection/CollectionItem.h"
#include "skin_model/model/Equipment.h"
#include "skins/preview/SkinPreviewPopup.h"

namespace {

using apptest::Placement;

std::string PathOf(const engine::GameObject* go) {
  std::string path;
  for (; go; go = go->parent()) path = "/" + go->name() + path;
  return path;
}

class HomeSeams : public apptest::AppFixture {
 protected:
  // A returning player's run up to the home; `prepare` adds to what earlier runs left.
  void StartAtHome(const std::function<void()>& prepare = {}) {
    Start([&] {
      engine::Settings::SetInt("tutorial_done", 1);
      if (prepare) prepare();
    });
    ASSERT_TRUE(FramesUntil(Placement::HOME)) << failure_->message();
    ASSERT_FALSE(failure_->failed()) << failure_->message();
  }
  // A run that unlocked the daily challenge, the plant and the footer, then the next
  // run at the home.
  void StartUnlocked(const std::function<void()>& prepare = {}) {
    StartAtHome();
    zolt::InGameConfig& config = *Services().config;
    config.UnlockDailyChallenge();
    config.UnlockFooterPanel();
    config.UnlockDailyPlant();
    Close();
    StartAtHome(prepare);
  }

  zolt::HomeScreen& Home() { return *zolt::HomeScreen::Find(engine()); }
  engine::GameObject& Root() { return *Home().parts().root; }
  PopupLayer& Popups() { return *Home().Frame().GetPopupLayer(); }
  std::string TopPopup() { return Popups().OpenCount() ? Popups().GetTopPopup().Id() : std::string(); }
  void Seconds(double s) { backend_->RunFrames(static_cast<int>(s * 60) + 1); }
  void Back() {
    backend_->PressKey(engine::Key::Escape);
    Seconds(0.5);
  }
  // Steps until nothing has opened by itself for a second and a half; what opens
  // (the day's bonus, notices) is closed.
  void CloseWhatOpens() {
    for (int quiet = 0, frames = 0; quiet < 90 && frames < 3000; ++frames) {
      backend_->Step();
      if (Popups().OpenCount() == 0 && !Home().Interrupts().Interrupting()) {
        ++quiet;
        continue;
      }
      quiet = 0;
      if (Popups().OpenCount() > 0 && Popups().GetTopPopup().IsOpened()) Popups().CloseTop();
    }
  }

  // The first object of that name in view under `under`.
  static engine::GameObject& Named(engine::GameObject& under, const std::string& name) {
    for (const auto& child : under.children()) {
      if (!child->activeInHierarchy()) continue;
      if (child->name() == name) return *child;
      if (engine::GameObject* found = Find(*child, name)) return *found;
    }
    ADD_FAILURE() << "nothing named " << name << " in view under " << PathOf(&under);
    throw std::runtime_error("no " + name);
  }
  static engine::GameObject* Find(engine::GameObject& under, const std::string& name) {
    for (const auto& child : under.children()) {
      if (!child->activeInHierarchy()) continue;
      if (child->name() == name) return child.get();
      if (engine::GameObject* found = Find(*child, name)) return found;
    }
    return nullptr;
  }
  static engine::Vec2 Centre(engine::GameObject& go) {
    const engine::RectF r = engine::RectTransform::Ensure(go).WorldRect();
    return {r.x + r.w / 2, r.y + r.h / 2};
  }
  // The top-most graphic at the control's centre is the control's own or a child's,
  // so a press there reaches it.
  static bool TakesAPressAtItsCentre(engine::GameObject& control) {
    engine::Graphic* hit = engine::EventSystem::Current()->Raycast(Centre(control));
    for (engine::GameObject* go = hit ? &hit->gameObject() : nullptr; go; go = go->parent())
      if (go == &control) return true;
    return false;
  }
  // The controls in view under `under` (the whole home, or the popup on top) that a
  // press at their centre misses, each with what takes the press instead.
  std::vector<std::string> Unreachable() { return Unreachable(Root()); }
  std::vector<std::string> Unreachable(engine::GameObject& under) {
    std::vector<std::string> missed;
    for (engine::Selectable* s : under.GetComponentsInChildren<engine::Selectable>()) {
      engine::GameObject& go = s->gameObject();
      const engine::RectF r = engine::RectTransform::Ensure(go).WorldRect();
      if (!go.activeInHierarchy() || r.w < 1 || r.h < 1 || TakesAPressAtItsCentre(go)) continue;
      engine::Graphic* hit = engine::EventSystem::Current()->Raycast(Centre(go));
      missed.push_back(PathOf(&go) + " under " + PathOf(hit ? &hit->gameObject() : nullptr));
    }
    return missed;
  }
  // Down and up at the control's centre, a frame each.
  void Press(engine::GameObject& control) {
    backend_->PointerDown(Centre(control));
    backend_->Step();
    backend_->PointerUp();
    backend_->Step();
  }
};

// Each screen is opened by its control on the home and left by its own way back;
// on each, every control in view takes a press at its centre (the header and the
// footer cover the top and the bottom edges of every screen).
TEST_F(HomeSeams, EveryControlOfTheHomeAndItsScreensTakesAPressAtItsCentre) {
  StartUnlocked([] { engine::Settings::SetInt(zolt::ThemeTutorialInCollection::KEY, 1); });
  CloseWhatOpens();
  EXPECT_EQ(Unreachable(), std::vector<std::string>{});

  const struct {
    const char* screen;
    const char* opener;   // on the home
    const char* wayBack;  // on the screen, or the footer's
  } screens[] = {
      {"daily_challenge", "daily_challenge_button", "close"},
      {"statistics", "statistics_button", "back"},
      {"daily_plant", "DailyPlantButton", "Close"},
      {"collection", "collection_button", "home_button"},
  };
  for (const auto& s : screens) {
    SCOPED_TRACE(s.screen);
    Press(Named(Root(), s.opener));
    CloseWhatOpens();
    ASSERT_TRUE(Home().Frame().IsCurrentScreen(s.screen));
    EXPECT_EQ(Unreachable(), std::vector<std::string>{});
    Press(Named(Root(), s.wayBack));
    CloseWhatOpens();
    ASSERT_TRUE(Home().Frame().IsCurrentScreen(zolt::HomeScreen::kScreenId));
  }

  // The home's popups too: OPTIONS opens the options, and no game starts.
  Press(Named(Root(), "options_button"));
  Seconds(1);
  ASSERT_EQ(TopPopup(), zolt::OptionPopup::kPopupId);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::HOME);
  EXPECT_EQ(Unreachable(Popups().GetTopPopup().gameObject()), std::vector<std::string>{});
  Back();
  Press(Named(Root(), "coin_pouch_button"));
  Seconds(1);
  ASSERT_EQ(TopPopup(), zolt::CoinPouchButton::kPopupId);
  EXPECT_EQ(Unreachable(Popups().GetTopPopup().gameObject()), std::vector<std::string>{});
  Press(Named(Popups().GetTopPopup().gameObject(), "close"));
  Seconds(1);
  EXPECT_EQ(TopPopup(), "");
}

// The first visit to the collection after the footer unlocked: the tour turns to
// the page of its skin, whose cell then takes the tap it points at.
TEST_F(HomeSeams, TheThemeTourPointsAtACellThatTakesTheTap) {
  StartUnlocked();
  CloseWhatOpens();
  Press(Named(Root(), "collection_button"));
  Seconds(1);
  ASSERT_EQ(TopPopup(), zolt::kThemeHelpPopupId);
  Press(Named(Popups().GetTopPopup().gameObject(), "Ok"));
  Seconds(1);
  auto* tour = Root().GetComponent<zolt::ThemeTutorialInCollection>();
  ASSERT_NE(tour, nullptr);
  ASSERT_EQ(tour->Step(), 1);
  engine::UnmaskHole* hole = nullptr;  // the tour's own dimmer: the plant screen has one too
  for (auto* h : Root().GetComponentsInChildren<engine::UnmaskHole>(true))
    if (h->gameObject().name() == "TourOverlay") hole = h;
  ASSERT_NE(hole, nullptr);
  ASSERT_NE(hole->target(), nullptr);
  engine::GameObject& lit = hole->target()->gameObject();
  EXPECT_TRUE(lit.activeInHierarchy());
  EXPECT_TRUE(TakesAPressAtItsCentre(lit));
  Press(lit);
  Seconds(1);
  EXPECT_GE(tour->Step(), 2);
  EXPECT_EQ(TopPopup(), zolt::SkinPreviewPopup::kId);
  // Leaving the preview ends the tour for good.
  Back();
  Seconds(1);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_EQ(engine::Settings::GetInt(zolt::ThemeTutorialInCollection::KEY, 0), 1);
  EXPECT_EQ(Unreachable(), std::vector<std::string>{});
}

// A sold skin the player owns only for a while (a time limit saved by an earlier
// run, no stock): it stays in use at the next start, and its cell shows it owned
// with the time left.
TEST_F(HomeSeams, ASkinOwnedForAWhileStaysInUseAndShowsItsTimeLeft) {
  constexpr int kWood = 1001;  // sold for coins
  StartUnlocked([] {
    engine::Settings::SetInt(zolt::ThemeTutorialInCollection::KEY, 1);
    zolt_test::TestSaveable equipment("equipment"), limits("timelimit_item_manager");
    equipment.data.Set("skin", int32_t{kWood});
    limits.data.Set(std::to_string(kWood), Korvi::Save::ToSaveDateTime(Korvi::DeviceClock::UtcNow() +
                                                                      Korvi::TimeSpan::FromMinutes(125)));
    Korvi::Save::SaveManager::Initialize();
    Korvi::Save::SaveManager::Save(equipment);
    Korvi::Save::SaveManager::Save(limits);
    Korvi::Save::SaveManager::WaitForPendingWrites();
  });
  auto* skins = engine().PersistentScene().FindComponent<zolt::SkinSystemBoot>();
  ASSERT_NE(skins, nullptr);
  auto equipped = skins->GetEquipment().GetItem("skin");
  ASSERT_NE(equipped, nullptr);
  EXPECT_EQ(equipped->Id(), kWood);

  CloseWhatOpens();
  Press(Named(Root(), "collection_button"));
  CloseWhatOpens();
  ASSERT_TRUE(Home().Frame().IsCurrentScreen("collection"));
  zolt::CollectionItem* cell = nullptr;
  for (auto* c : Root().GetComponentsInChildren<zolt::CollectionItem>())
    if (c->Item() && c->Item()->Id() == kWood) cell = c;
  ASSERT_NE(cell, nullptr);
  EXPECT_TRUE(cell->gameObject().activeInHierarchy());
  EXPECT_FALSE(cell->ShowsNotOwned());
  EXPECT_TRUE(cell->ShowsSelected());
  engine::GameObject* timer = Find(cell->gameObject(), "Timer");
  ASSERT_NE(timer, nullptr);
  auto* label = timer->GetComponentInChildren<engine::Text>();
  ASSERT_NE(label, nullptr);
  EXPECT_TRUE(label->text() == "02:04" || label->text() == "02:05") << label->text();
}

// The back key closes the ad on top and nothing under it, then the pouch.
TEST_F(HomeSeams, TheBackKeyClosesTheAdOverThePouchThenThePouch) {
  StartAtHome([] { engine::Settings::SetInt("coin_pouch_level", 1); });  // its claim is an ad now
  CloseWhatOpens();
  Press(Named(Root(), "coin_pouch_button"));
  Seconds(1);
  ASSERT_EQ(TopPopup(), zolt::CoinPouchButton::kPopupId);
  engine::GameObject& claim = Named(Popups().GetTopPopup().gameObject(), "ad_button");
  ASSERT_TRUE(backend_->RunUntil([&] { return claim.GetComponent<engine::Button>()->IsInteractable(); }, 600));
  Press(claim);
  Seconds(0.5);
  auto ad = [&] { return engine().PersistentScene().FindComponent<platform::SimulatedAdOverlay>(); };
  ASSERT_NE(ad(), nullptr);
  Back();
  EXPECT_EQ(ad(), nullptr);
  EXPECT_EQ(TopPopup(), zolt::CoinPouchButton::kPopupId);
  Back();
  EXPECT_EQ(TopPopup(), "");
}

// A first start goes into the tutorial game at once: the home behind it keeps its
// popups (the home help among them) for when it shows again.
TEST_F(HomeSeams, TheHomeQueueKeepsItsPopupsWhileTheFirstGameIsOpen) {
  Start(false, true);
  ASSERT_TRUE(FramesUntil(Placement::INGAME));
  Seconds(5);
  EXPECT_EQ(zolt::GamePlacementStack::Current(), Placement::INGAME);
  EXPECT_EQ(TopPopup(), "");
  EXPECT_FALSE(Home().Interrupts().Interrupting());
}

// A daily challenge game that raised the rank: back at the home side, the header's
// medal shows the new rank.
TEST_F(HomeSeams, TheHeaderMedalShowsTheRankAfterAnyGame) {
  StartAtHome();
  CloseWhatOpens();
  zolt::RankManager& rank = *Services().rank;
  const int before = rank.Rank();
  rank.SumBlocksRemoved(rank.BlocksRequired() + 10);
  ASSERT_EQ(rank.Rank(), before + 1);
  zolt::GameCloseEvent closed;
  closed.gameMode = zolt::GameMode::Number;
  zolt::EventBroadcaster::Broadcast(closed);
  backend_->Step();
  UIPanel* header = Home().Frame().GetPanel(zolt::HomeHeaderPanel::kId);
  ASSERT_NE(header, nullptr);
  const auto* medal = header->Find("rank_medal")->GetComponent<zolt::RankMedal>();
  EXPECT_EQ(medal->RankText()->text(), std::to_string(before + 1));
}

// In debug mode: the code popup opens by five quick taps on the corner, D opens the
// panel and nothing else, G ends a made-up game, and the panel's labels fit their
// buttons. The plant's clock runs fast.
TEST_F(HomeSeams, InDebugModeTheToolsKeepTheirKeysAndLabelsApart) {
  StartAtHome([] { engine::Settings::SetInt(zolt::DebugModeSettings::kDebugFlagKey, 1); });
  CloseWhatOpens();
  EXPECT_TRUE(zolt::PlantClock::IsDebug());

  engine::GameObject& corner = Named(Root(), "debug_corner");
  EXPECT_TRUE(TakesAPressAtItsCentre(corner));
  for (int i = 0; i < 5; ++i) Press(corner);
  Seconds(0.5);
  EXPECT_EQ(TopPopup(), zolt::DebugPopup::kPopupId);
  Popups().CloseTop();
  Seconds(0.5);

  auto* canvas = Root().GetComponentInChildren<zolt::DebugCanvas>(true);
  ASSERT_NE(canvas, nullptr);
  const int plays = zolt::PlayCounter::PlayCount().Value();
  backend_->PressKey(engine::Key::D);
  Seconds(2);
  EXPECT_TRUE(canvas->debuggingPanel->activeInHierarchy());
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays);
  EXPECT_EQ(TopPopup(), "");
  for (engine::Button* b : canvas->debuggingPanel->GetComponentsInChildren<engine::Button>()) {
    SCOPED_TRACE(PathOf(&b->gameObject()));
    const float room = engine::RectTransform::Ensure(b->gameObject()).rect().w;
    for (engine::Text* label : b->gameObject().GetComponentsInChildren<engine::Text>())
      EXPECT_LE(label->PreferredSize().x, room) << label->text();
  }

  backend_->PressKey(zolt::GameOverSimulator::kTriggerKey);
  Seconds(0.5);
  EXPECT_EQ(zolt::PlayCounter::PlayCount().Value(), plays + 1);
}

}  // namespace

// A day of the shipped decorations as the player meets it: the day carries the
// decoration's colour, selecting it shows the skin it lends over a dressed
// background, and its game is played in that skin, with the player's own put back
// when the game is left.
TEST_F(HomeSeams, ADecoratedDayLendsItsSkinForItsGame) {
  StartUnlocked();
  Korvi::KorviDateTime::OverrideToday(Korvi::DateTime(2026, 12, 30));
  CloseWhatOpens();
  const int own = Services().equipment->GetItem("skin")->Id();
  Press(Named(Root(), "daily_challenge_button"));
  CloseWhatOpens();
  ASSERT_TRUE(Home().Frame().IsCurrentScreen(zolt::DailyChallenge::kScreenId));
  auto* calender = Root().GetComponentInChildren<Calender>();
  ASSERT_NE(calender, nullptr);
  auto cellOf = [&](int day) -> DateSelector* {
    for (DateSelector* s : calender->DateSelectors())
      if (s->Date() == Korvi::DateTime(2026, 12, day)) return s;
    return nullptr;
  };
  DateSelector* decorated = cellOf(25);
  DateSelector* plain = cellOf(23);
  ASSERT_TRUE(decorated && plain);
  EXPECT_GT(decorated->GetDecorator()->color().a, 0);
  EXPECT_EQ(plain->GetDecorator()->color().a, 0);
  engine::GameObject& preview = Named(Root(), "skin_preview");
  engine::Image& background = *Named(Root(), "DailyChallenge").FindChild("background")->GetComponent<engine::Image>();

  Press(decorated->gameObject());
  Seconds(1);
  EXPECT_EQ(calender->SelectedDate(), Korvi::DateTime(2026, 12, 25));
  EXPECT_FLOAT_EQ(preview.transform().localScale().x, 1);
  EXPECT_NE(background.sharedMaterial(), nullptr);
  Press(plain->gameObject());
  Seconds(1);
  EXPECT_FLOAT_EQ(preview.transform().localScale().x, 0);
  EXPECT_EQ(background.sharedMaterial(), nullptr);

  Press(decorated->gameObject());
  Seconds(1);
  Press(Named(Root(), "play_button"));
  // The challenge's interstitial may come first: close it as a player does.
  ASSERT_TRUE(FramesUntil([&] {
    if (auto* ad = engine().PersistentScene().FindComponent<platform::SimulatedAdOverlay>())
      if (ad->closeButton()) ad->closeButton()->onClick.Invoke();
    return zolt::NumberGameScene::Find(engine()) && app::AppGameController(engine())->GameOpen();
  }));
  const int lent = Services().equipment->GetItem("skin")->Id();
  EXPECT_NE(lent, own);
  EXPECT_EQ(lent, 1006);
  Seconds(1);
  // The pause menu's way home, as in any game.
  auto inGame = [&](const char* name) -> engine::GameObject* {
    auto* scene = zolt::NumberGameScene::Find(engine());
    if (!scene) return nullptr;
    for (const auto& root : scene->gameObject().scene()->roots())
      if (root->activeInHierarchy())
        if (engine::GameObject* found = Find(*root, name)) return found;
    return nullptr;
  };
  ASSERT_NE(inGame(zolt::PauseMenuSceneExtension::kPauseButtonName), nullptr);
  Press(*inGame(zolt::PauseMenuSceneExtension::kPauseButtonName));
  Seconds(1);
  engine::GameObject* home = inGame("home_button");
  ASSERT_NE(home, nullptr);
  Press(*home);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  EXPECT_EQ(Services().equipment->GetItem("skin")->Id(), own);
  Korvi::KorviDateTime::ClearOverrideForTests();
}

// The home's feature unlocks on the app as it is set up: the quest chain's games
// unlock the daily challenge and then the footer; the next home opening lands the
// box's rewards on the tile and the footer, plays each unlock once and hands over to
// the theme tour; the next run starts with both unlocked and plays nothing again.
#include "tests/app/app_support.h"

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "core/records/RankManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/ui/UnmaskHole.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIScreen.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "framework/ui/transport/UITransportable.h"
#include "home/dailychallenge/HomeDailyChallengeButton.h"
#include "home/dailyquest/DailyQuestBoxAnimation.h"
#include "home/screen/FeatureUnlockInterrupters.h"
#include "home/screen/HomeScreen.h"
#include "home/screen/UIScreenInterruptController.h"
#include "home/screen/panels/HomeFooterPanel.h"
#include "home/theme/ThemeTutorial.h"

namespace {

using apptest::Placement;

class FeatureUnlockRoad : public apptest::AppFixture {
 protected:
  // A run of a returning player (the first-game tutorial done) up to the home.
  void Start() {
    AppFixture::Start(true, false);
    ASSERT_TRUE(FramesUntil(Placement::HOME)) << failure_->message();
    ASSERT_FALSE(failure_->failed()) << failure_->message();
    ASSERT_NE(Home(), nullptr);
  }

  zolt::HomeScreen* Home() { return zolt::HomeScreen::Find(backend_->engine()); }
  UIFrame& Frame() { return Home()->Frame(); }
  zolt::UIScreenInterruptController& Queue() { return Home()->Interrupts(); }
  zolt::InGameConfig& Config() { return *zolt::NormalGameServices::Current()->config; }
  engine::GameObject& Tile() { return *Home()->Screen().Find(zolt::HomeDailyChallengeButton::kElementId); }
  bool TileUsable() { return Tile().GetComponent<engine::Button>()->IsInteractable(); }
  zolt::HomeFooterPanel& Footer() {
    return *dynamic_cast<zolt::HomeFooterPanel*>(Frame().GetPanel(zolt::HomeFooterPanel::kId));
  }
  engine::GameObject& CollectionButton() { return *Footer().Find(zolt::HomeFooterPanel::kCollectionButton); }
  template <typename T>
  T& Interrupter() {
    T* t = Home()->parts().root->GetComponentInChildren<T>(true);
    EXPECT_NE(t, nullptr);
    return *t;
  }
  bool TourPointsAtTheCollectionButton() {
    // The tour's own dimmer: the plant screen has one too.
    for (auto* hole : Home()->parts().root->GetComponentsInChildren<engine::UnmaskHole>(true))
      if (hole->gameObject().name() == "TourOverlay")
        return hole->target() == CollectionButton().GetComponent<engine::RectTransform>();
    return false;
  }

  // Games away from home, as the game reports them, then the home again; each adds
  // `rankBlocks` to the rank gauge.
  void Games(int n, uint32_t rankBlocks = 0) {
    Home()->parts().root->SetActive(false);
    for (int i = 0; i < n; ++i) {
      zolt::GameCompletePayload p;
      p.gameMode = zolt::GameMode::Normal;
      p.gameOverCount = ++gameOvers_;
      if (rankBlocks > 0) p.rankResult = Services().rank->SumBlocksRemoved(rankBlocks);
      zolt::EventBroadcaster::Broadcast(zolt::GameOverEvent::Build(p));
    }
    Home()->parts().root->SetActive(true);
    Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  }
  // Steps until `done`, as a player would: a reward box is claimed once it shows its
  // reward, any other popup is closed.
  bool Play(const std::function<bool()>& done, int seconds) {
    for (int i = 0; i < seconds * 60; ++i) {
      backend_->Step();
      if (done()) return true;
      PopupLayer* popups = Frame().GetPopupLayer();
      if (!popups || popups->OpenCount() == 0) continue;
      UIPopup& top = popups->GetTopPopup();
      if (shown_.empty() || shown_.back() != top.Id()) shown_.push_back(top.Id());
      if (auto* box = dynamic_cast<zolt::DailyQuestBoxAnimation*>(&top)) {
        if (!box->RewardShown()) continue;
        for (auto* b : box->gameObject().GetComponentsInChildren<engine::Button>())
          if (b->gameObject().name() == "claim_button") b->Click();
      } else if (top.IsOpened()) {
        top.CloseSelf();
      }
    }
    return done();
  }

  int gameOvers_ = 10;  // a player with games behind them
  std::vector<std::string> shown_;  // the popups Play met, in order
};

TEST_F(FeatureUnlockRoad, TheQuestChainsUnlocksPlayOnceAtTheNextHomeOpeningAndNeverInTheNextRun) {
  Start();
  ASSERT_TRUE(Play([&] { return !Queue().Interrupting(); }, 10));
  EXPECT_FALSE(TileUsable());
  EXPECT_FALSE(Footer().gameObject().activeSelf());
  int onTile = 0, onFooter = 0;
  auto tileSub = Tile().GetComponent<UITransportDestination>()->OnReceiveTransportable.Subscribe(
      [&](UITransportable&) { ++onTile; });
  UITransportDestination* footerTarget = UITransportDestination::Get(zolt::HomeFooterPanel::kCollectionDestination);
  ASSERT_NE(footerTarget, nullptr);
  EXPECT_EQ(&footerTarget->gameObject(), &CollectionButton());
  auto footerSub = footerTarget->OnReceiveTransportable.Subscribe([&](UITransportable&) { ++onFooter; });

  // The beginner quest: its box's picture lands on the tile, which then unlocks.
  Games(2);
  EXPECT_TRUE(Config().DailyChallengeUnlocked());
  EXPECT_TRUE(Interrupter<zolt::DailyChallengeUnlocked>().ShouldInterrupt());
  EXPECT_FALSE(TileUsable()) << "shown at the home's next opening, not at once";
  ASSERT_TRUE(Play([&] { return !Queue().Interrupting(); }, 30));
  EXPECT_EQ(onTile, 1);
  EXPECT_TRUE(TileUsable());
  EXPECT_FALSE(Footer().gameObject().activeSelf());

  // The special quest: the wood skin flies to the footer, the footer slides in, the
  // games' rank gain shows, and then the theme tour points at the collection button
  // (it ends by leaving the home, so it comes last).
  shown_.clear();
  Games(2, 40);
  EXPECT_TRUE(Config().FooterPanelUnlocked());
  ASSERT_TRUE(Play([&] { return TourPointsAtTheCollectionButton(); }, 30));
  EXPECT_NE(std::find(shown_.begin(), shown_.end(), "update_rank"), shown_.end()) << ::testing::PrintToString(shown_);
  EXPECT_EQ(onFooter, 1);
  EXPECT_TRUE(Footer().gameObject().activeSelf());
  EXPECT_TRUE(Footer().RaycasterOn());
  EXPECT_NEAR(Footer().AnchoredY(), 0, 1e-3);
  EXPECT_TRUE(CollectionButton().activeInHierarchy());
  EXPECT_TRUE(TileUsable());
  CollectionButton().GetComponent<engine::Toggle>()->SetIsOn(true);
  backend_->Step();
  EXPECT_FALSE(Queue().Interrupting());
  EXPECT_TRUE(Frame().IsCurrentScreen("collection"));

  // Shown once per run: the home's next opening plays none of them again.
  Frame().ShowScreen(zolt::HomeScreen::kScreenId);
  EXPECT_FALSE(Interrupter<zolt::DailyChallengeUnlocked>().ShouldInterrupt());
  EXPECT_FALSE(Interrupter<zolt::FooterPanelUnlocked>().ShouldInterrupt());
  EXPECT_FALSE(Interrupter<zolt::ThemeTutorial>().ShouldInterrupt());
  Close();

  // The next run starts unlocked and plays nothing.
  Start();
  EXPECT_FALSE(Interrupter<zolt::DailyChallengeUnlocked>().ShouldInterrupt());
  EXPECT_FALSE(Interrupter<zolt::FooterPanelUnlocked>().ShouldInterrupt());
  EXPECT_FALSE(Interrupter<zolt::ThemeTutorial>().ShouldInterrupt());
  ASSERT_TRUE(Play([&] { return !Queue().Interrupting(); }, 10));
  EXPECT_TRUE(TileUsable());
  EXPECT_TRUE(Footer().gameObject().activeSelf());
  EXPECT_TRUE(CollectionButton().activeInHierarchy());
  EXPECT_FALSE(TourPointsAtTheCollectionButton());
}

}  // namespace

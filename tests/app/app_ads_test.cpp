// The app's ads as a player meets them: the mediation ad system over the simulated
// network, whose pages the player closes, on the roads that show them.
#include "tests/app/app_support.h"

#include "app/PopupSetup.h"
#include "core/gameflow/GameStartInterrupter.h"
#include "core/scoring/ScoreController.h"
#include "framework/time/DeviceClock.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "platform/ads/MediationSdk.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "shell/ads/game/MediationAdsSystem.h"

namespace {

using apptest::Placement;

class AppAdsTest : public apptest::AppFixture {
 protected:
  platform::SimulatedAdOverlay* Page() {
    return engine().PersistentScene().FindComponent<platform::SimulatedAdOverlay>();
  }
  platform::MediationSdk& Sdk() {
    auto* system = engine().PersistentScene().FindComponent<zolt::MediationAdsSystem>();
    EXPECT_NE(system, nullptr);
    return system->sdk();
  }
  bool Waiting() { return game_.pipeline->CurrentState() == &game_.pipeline->WaitPlayerActionState(); }
};

// From the player's second play on, PLAY AGAIN on the result shows an interstitial
// (the test unit, outside a store install) and the game starts again under it; the
// back key closes the page.
TEST_F(AppAdsTest, PlayAgainFromTheSecondPlayShowsAnInterstitialPageTheGameRestartsUnder) {
  Start([] {
    engine::Settings::SetInt("tutorial_done", 1);
    engine::Settings::SetInt("play_counter", 1);
  });
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  EXPECT_TRUE(engine().PersistentScene().FindComponent<zolt::MediationAdsSystem>()->secondSdk().Initialized());
  Play();
  EndGame();
  ASSERT_EQ(Page(), nullptr);  // the result's own interstitial starts at the third play

  Press(ResultButton("Restart"));
  ASSERT_TRUE(FramesUntil([&] { return Page() != nullptr; }, 600));
  EXPECT_EQ(Page()->format(), platform::AdFormat::Interstitial);
  ASSERT_TRUE(FramesUntil([&] { return Waiting() && zolt::GamePlacementStack::Current() == Placement::INGAME; }));
  EXPECT_EQ(Sdk().CountCalls("displayed zolt-test-interstitial"), 1) << ::testing::PrintToString(Sdk().Calls());
  EXPECT_EQ(game_.score->CurrentScore().Value(), 0);
  ASSERT_NE(Page(), nullptr);

  backend_->PressKey(engine::Key::Escape);
  Frames(2);
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(Sdk().CountCalls("hidden zolt-test-interstitial"), 1);
  EXPECT_TRUE(engine().isFocused());
}

// The player's first play restarts without an ad.
TEST_F(AppAdsTest, PlayAgainAfterTheFirstPlayShowsNoAd) {
  Start(true, true);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  Play();
  EndGame();
  Press(ResultButton("Restart"));
  ASSERT_TRUE(FramesUntil([&] { return Waiting() && zolt::GamePlacementStack::Current() == Placement::INGAME; }));
  Frames(120);
  EXPECT_EQ(Page(), nullptr);
  EXPECT_EQ(Sdk().CountCalls("show interstitial zolt-test-interstitial"), 0);
}

// Offline, a player with ads is asked for support before a game opens, at most once
// every ten minutes; the game opens once the popup is closed. Online, or ten
// minutes not yet past, the game opens at once.
TEST_F(AppAdsTest, OfflineTheSupportRequestComesBeforeAGameAtMostEveryTenMinutes) {
  Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2027, 1, 10, 9, 0, 0));
  Start(true, true);
  ASSERT_TRUE(FramesUntil(Placement::HOME));
  PopupLayer& popups = *app::AppPopupLayer(engine());
  auto asked = [&] { return popups.OpenCount() > 0 && popups.GetTopPopup().Id() == zolt::GameStartInterrupter::kPopupId; };
  struct Step {
    const char* what;
    bool offline;
    int minutesLater;
    bool askedFirst;
  } steps[] = {
      {"offline", true, 0, true},
      {"offline again nine minutes later", true, 9, false},
      {"online ten minutes later", false, 1, false},
      {"offline ten minutes after the request", true, 0, true},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromMinutes(s.minutesLater));
    platform::Reachability::Set(s.offline ? platform::NetworkReachability::NotReachable
                                          : platform::NetworkReachability::ReachableViaLocalAreaNetwork);
    zolt::HomeScreen::Find(engine())->parts().playButton->onClick.Invoke();
    Frames(30);
    EXPECT_EQ(asked(), s.askedFirst);
    if (asked()) {
      EXPECT_EQ(zolt::NormalGameScene::Find(engine()), nullptr);  // the game waits for the answer
      popups.CloseTop();
    }
    ASSERT_TRUE(FramesUntil(Placement::INGAME));
    EXPECT_TRUE(app::AppGameController(engine())->GameOpen());
    zolt::GameController& controller = *app::AppGameController(engine());
    controller.ReturnToHome().Forget();
    ASSERT_TRUE(FramesUntil(Placement::HOME));
    Frames(60);
  }
  Korvi::DeviceClock::Reset();
}

}  // namespace

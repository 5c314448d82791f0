/*
 * Drives the ads facade over a simulated network and checks what each show request answers, which
 * notifications it fires and what reaches the network. A test scripts the network's next show,
 * calls the manager and runs frames until the task ends. Two clocks matter: frames move the
 * virtual time of fades, waits and ad playback, while the pinned device clock, which paces
 * interstitials, moves only through AdvanceClock. Fill and latency that are to affect the first
 * ads must be set before Boot, which starts loading them.
 */
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "tests/support/FakeInGameConfig.h"
#include "engine/core/Log.h"
#include "shell/ads/game/AdsTrigger.h"
#include "shell/ads/game/GameConfigBasedNoAdsController.h"
#include "tests/shell/ads_test_support.h"

using platform::AdFormat;
using platform::AdShowOutcome;
using zolt::AdsManager;
using zolt::AdsPlacement;
using zolt::AdsResult;

namespace {

using Ads = adstest::AdsRig;

// The cool time is 60 s and the limit itself is allowed: 59 s is refused, 59 + 1 is shown. The
// refused call must not restart the wait, or the one a second later would be refused too.
TEST_F(Ads, InterstitialPacingBlockedThenCanceledAt59sThenShownAt60s) {
  Boot();
  AdsManager::AdsBlocked = true;
  EXPECT_EQ(Interstitial(), AdsResult::Blocked);
  EXPECT_EQ(Count("show interstitial"), 0);
  AdsManager::AdsBlocked = false;

  // The first one of a run is never held back.
  EXPECT_EQ(Interstitial(), AdsResult::Complete);
  AdvanceClock(59);
  EXPECT_EQ(Interstitial(), AdsResult::Canceled);
  AdvanceClock(1);
  EXPECT_EQ(Interstitial(), AdsResult::Complete);
  EXPECT_EQ(Count("show interstitial"), 2);
}

TEST_F(Ads, InterstitialCoolTimeRunsFromTheEndOfTheAd) {
  Boot();
  net().ScriptShow(AdFormat::Interstitial, {AdShowOutcome::Completed, 20000, ""});
  auto t = manager.ShowInterstitial(&placement);
  // The ad stays up for 20 s of device time.
  for (int i = 0; i < 25 && !t.IsDone(); ++i) {
    // Both clocks advance together, one second each per pass, so that the device time at the end
    // of the ad is realistic. The 25 passes leave room for the break screen before the 20 s ad.
    RunMs(1000);
    AdvanceClock(1);
  }
  ASSERT_EQ(Finish(t), AdsResult::Complete);
  AdvanceClock(45);
  // By now at least 65 s have passed since the ad started but fewer than 60 since it ended, so
  // Canceled proves that the wait counts from the end.
  EXPECT_EQ(Interstitial(), AdsResult::Canceled);
}

TEST_F(Ads, BreakScreenFadesInAndTheAdFollowsAfterItsWait) {
  Boot();
  std::vector<const AdsPlacement*> shown;
  auto sub = manager.OnShowInterstitial.Subscribe([&](const AdsPlacement* p) { shown.push_back(p); });
  net().ScriptShow(AdFormat::Interstitial, {AdShowOutcome::Completed, 500, ""});
  auto t = manager.ShowInterstitial(&placement);
  zolt::AdBreakCanvas* screen = manager.adBreakCanvas();
  ASSERT_NE(screen, nullptr);
  EXPECT_TRUE(screen->gameObject().activeSelf());
  EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 0.0f);
  RunMs(300);
  EXPECT_FLOAT_EQ(screen->canvasGroup()->alpha, 1.0f);
  // 300 ms and 800 ms are 18 and 48 frames, 1.1 s together. The next 250 ms add 15 frames, so the
  // ad has to open between 1.1 s and 1.35 s after the call.
  RunMs(800);  // 1.1 s: still the break
  EXPECT_TRUE(shown.empty());
  EXPECT_EQ(net().CurrentOverlay(), nullptr);
  RunMs(250);
  ASSERT_EQ(shown.size(), 1u);
  EXPECT_EQ(shown[0], &placement);
  EXPECT_NE(net().CurrentOverlay(), nullptr);
  EXPECT_EQ(Finish(t), AdsResult::Complete);
  EXPECT_FALSE(screen->gameObject().activeSelf());
}

TEST_F(Ads, NoInterstitialReadyAnswersNotLoadedWithoutABreakScreen) {
  struct Case {
    const char* name;
    bool initialised;
  };
  // The order of the cases matters: both use the same rig, and once Boot has run the state before
  // initialisation cannot come back.
  for (const Case& c : {Case{"before the ad system is ready", false}, Case{"no fill", true}}) {
    SCOPED_TRACE(c.name);
    std::vector<const AdsPlacement*> failed;
    auto sub = manager.OnInterstitialFail.Subscribe([&](const AdsPlacement* p) { failed.push_back(p); });
    auto shownSub = manager.OnShowInterstitial.Subscribe([&](const AdsPlacement*) { ADD_FAILURE(); });
    if (c.initialised) {
      // Set before Boot, since an ad loaded at the start would otherwise be ready to show.
      net().SetFill(AdFormat::Interstitial, false);
      Boot();
    }
    auto t = manager.ShowInterstitial(&placement);
    ASSERT_TRUE(t.IsDone());  // no break-screen wait
    EXPECT_EQ(t.Result(), AdsResult::NotLoaded);
    EXPECT_EQ(failed, std::vector<const AdsPlacement*>{&placement});
    // The break screen may not exist yet in the first case, so it is checked only when there is
    // one.
    if (zolt::AdBreakCanvas* screen = manager.adBreakCanvas()) {
      EXPECT_FALSE(screen->gameObject().activeSelf());
    }
    EXPECT_EQ(Count("show interstitial"), 0);
    if (c.initialised) {
      // The missing ad was asked for again; once it loads the next call goes through.
      shownSub.Dispose();
      net().SetFill(AdFormat::Interstitial, true);
      EXPECT_EQ(Interstitial(), AdsResult::Complete);
    }
  }
}

TEST_F(Ads, AFailedInterstitialShowTakesTheBreakScreenDownAndAnswers) {
  Boot();
  engine::LogCapture log;
  // The error text decides the result: the show fails although the scripted outcome is Completed.
  net().ScriptShow(AdFormat::Interstitial, {AdShowOutcome::Completed, 0, "the ad failed to play"});
  auto t = manager.ShowInterstitial(&placement);
  EXPECT_EQ(Finish(t), AdsResult::NotLoaded);
  EXPECT_FALSE(manager.adBreakCanvas()->gameObject().activeSelf());
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "the ad failed to play"));
  // Nothing was shown, so the cool time did not restart.
  backend.RunFrames(2);
  // The device clock has not moved since the failure, so a cool time started by it would make this
  // Canceled.
  EXPECT_EQ(Interstitial(), AdsResult::Complete);
}

// Only a reward that was paid out starts the interstitial cool time. 30 s after it an interstitial
// is refused, even as the first of the run, while after an ad closed early it goes through.
// OnShowRewarded fires once in both cases, so it does not tell whether the reward was earned.
TEST_F(Ads, RewardedResultsAndTheCoolTime) {
  struct Case {
    const char* name;
    AdShowOutcome outcome;
    AdsResult result;
    AdsResult interstitial30sLater;
  };
  const Case cases[] = {
      {"paid out", AdShowOutcome::Completed, AdsResult::Complete, AdsResult::Canceled},
      {"closed early", AdShowOutcome::ClosedEarly, AdsResult::Canceled, AdsResult::Complete},
  };
  Boot();
  // The cool time of the first interstitial must not cover the cases.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // 600 s is far beyond the 60 s cool time, so whatever the previous case showed cannot affect
    // this one.
    AdvanceClock(600);
    int ended = 0;
    auto sub = manager.OnShowRewarded.Subscribe([&](const AdsPlacement* p) {
      EXPECT_EQ(p, &placement);
      ++ended;
    });
    net().ScriptShow(AdFormat::Rewarded, {c.outcome, 1000, ""});
    auto t = manager.ShowRewarded(&placement);
    EXPECT_EQ(Finish(t), c.result);
    EXPECT_EQ(ended, 1);
    AdvanceClock(30);
    backend.RunFrames(2);
    EXPECT_EQ(Interstitial(), c.interstitial30sLater);
  }
}

TEST_F(Ads, RewardedWithoutAnAdShowsTheInfoPopupOnceTheSystemIsReady) {
  std::vector<const AdsPlacement*> failed;
  auto sub = manager.OnRewardedFailed.Subscribe([&](const AdsPlacement* p) { failed.push_back(p); });
  // Before the system is ready: no popup exists yet.
  auto early = manager.ShowRewarded(&placement);
  ASSERT_TRUE(early.IsDone());
  EXPECT_EQ(early.Result(), AdsResult::NotLoaded);
  EXPECT_EQ(manager.adInfoPopup(), nullptr);

  net().SetFill(AdFormat::Rewarded, false);
  Boot();
  ASSERT_NE(manager.adInfoPopup(), nullptr);
  EXPECT_FALSE(manager.adInfoPopup()->gameObject().activeSelf());
  auto t = manager.ShowRewarded(&placement);
  ASSERT_TRUE(t.IsDone());
  EXPECT_EQ(t.Result(), AdsResult::NotLoaded);
  EXPECT_TRUE(manager.adInfoPopup()->gameObject().activeSelf());
  // Both calls are reported as failed, the early one too, although only the second could open the
  // popup.
  EXPECT_EQ(failed, (std::vector<const AdsPlacement*>{&placement, &placement}));
  EXPECT_EQ(Count("show rewarded"), 0);
}

TEST_F(Ads, AFailedRewardedShowAnswersNotLoadedInsteadOfFailing) {
  Boot();
  engine::LogCapture log;
  int ended = 0;
  auto sub = manager.OnShowRewarded.Subscribe([&](const AdsPlacement*) { ++ended; });
  net().ScriptShow(AdFormat::Rewarded, {AdShowOutcome::Completed, 0, "no video"});
  auto t = manager.ShowRewarded(&placement);
  EXPECT_EQ(Finish(t), AdsResult::NotLoaded);
  // Unlike an ad closed early, a show that fails does not fire OnShowRewarded; the caller gets an
  // ordinary answer and the reason goes to the error log.
  EXPECT_EQ(ended, 0);
  EXPECT_TRUE(log.ContainsSubstring(engine::LogLevel::Error, "no video"));
}

TEST_F(Ads, ReadyAndBannerNotificationsAreRelayed) {
  int ready = 0, banners = 0;
  auto a = manager.OnRewardedAdReady.Subscribe([&](const AdsPlacement* p) {
    EXPECT_EQ(p, nullptr);
    ++ready;
  });
  auto b = manager.OnShowBanner.Subscribe([&](const AdsPlacement*) { ++banners; });
  // Replaces the rig's zero latency, so the two frames of Boot are too short for the ad to load
  // and the ready event can be seen arriving later.
  net().SetLatency(AdFormat::Rewarded, 3000);
  Boot();
  EXPECT_EQ(ready, 0);
  RunMs(3100);
  EXPECT_EQ(ready, 1);
  manager.ShowBanner("ba");
  backend.RunFrames(2);
  EXPECT_EQ(banners, 1);
  EXPECT_TRUE(net().BannerVisible());
}

// The game config as the no-ads controller reads it.
class Config : public testsupport::FakeInGameConfig {
 public:
  Config() { adsEnabled = true; }
};

class NoAds : public adstest::AdsRig {
 protected:
  // The base constructor has already wired in its own switch. SetParts replaces it before any
  // frame has run, so the system starts with the config-based controller.
  NoAds() {
    // The fake system reads the game-config controller instead of the switch.
    controller = &adsObject->AddComponent<zolt::GameConfigBasedNoAdsController>();
    controller->SetInGameConfig(&config);
    system->SetParts(&manager, controller);
  }
  Config config;
  zolt::GameConfigBasedNoAdsController* controller = nullptr;
};

TEST_F(NoAds, HeldAtStartBlocksInterstitialsAndBannersButNotRewarded) {
  // Set before Boot and without an update notification: the state at the start has to be picked up
  // on its own.
  config.adsRemoved = true;
  Boot();
  EXPECT_TRUE(AdsManager::AdsBlocked);
  EXPECT_EQ(Interstitial(), AdsResult::Blocked);
  manager.ShowBanner("ba");
  backend.RunFrames(2);
  EXPECT_FALSE(net().BannerVisible());
  EXPECT_EQ(Count("show banner"), 0);
  net().ScriptShow(AdFormat::Rewarded, {AdShowOutcome::Completed, 100, ""});
  auto t = manager.ShowRewarded(&placement);
  EXPECT_EQ(Finish(t), AdsResult::Complete);
}

TEST_F(NoAds, GainedDuringTheRunHidesTheBannerAtOnceAndBlocksInterstitials) {
  Boot();
  manager.ShowBanner("ba");
  backend.RunFrames(2);
  ASSERT_TRUE(net().BannerVisible());
  // Other config changes while the item is not held change nothing.
  config.InvokeOnUpdated();
  EXPECT_TRUE(net().BannerVisible());
  EXPECT_FALSE(AdsManager::AdsBlocked);

  config.adsRemoved = true;
  config.InvokeOnUpdated();
  // No frame runs between the notification and these checks, so the banner must be hidden inside
  // the notification itself.
  EXPECT_FALSE(net().BannerVisible());
  EXPECT_TRUE(AdsManager::AdsBlocked);
  EXPECT_EQ(Interstitial(), AdsResult::Blocked);
  manager.ShowBanner("ba");
  EXPECT_FALSE(net().BannerVisible());
}

TEST_F(Ads, BannerDuringGamesFromTheSecondPlay) {
  using Start = zolt::GameStartEvent;
  // Taken before the trigger exists, so that the last check can prove its handler was removed.
  const size_t handlers = zolt::EventBroadcaster::HandlerCount(typeid(Start));
  auto& trigger = adsObject->AddComponent<zolt::AdsTrigger>();
  trigger.SetAdsManager(&manager);
  Boot();
  zolt::EventBroadcaster::Broadcast(Start(zolt::GameMode::Normal, 0, Start::StartType::NEW, 0));
  EXPECT_FALSE(net().BannerVisible());
  // Only the last argument differs from the first start event: 0 leaves the banner hidden, 1
  // brings it up.
  zolt::EventBroadcaster::Broadcast(Start(zolt::GameMode::Normal, 0, Start::StartType::NEW, 1));
  EXPECT_TRUE(net().BannerVisible());
  zolt::EventBroadcaster::Broadcast(zolt::GameCloseEvent());
  EXPECT_FALSE(net().BannerVisible());
  // The trigger sits on adsObject, so this destroys the fake system along with it. Nothing after
  // this line may call net().
  eng.DestroyImmediate(trigger.gameObject());
  EXPECT_EQ(zolt::EventBroadcaster::HandlerCount(typeid(Start)), handlers);
}

}  // namespace

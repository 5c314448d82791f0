// The mediation ad system behind the ads facade: every way a show can go ends
// within its bound with the answer the facade expects.
#include <gtest/gtest.h>

#include <optional>

#include "core/records/DebugModeSettings.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/render/Screen.h"
#include "platform/ads/SimulatedAdNetwork.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "platform/remoteconfig/InstallMode.h"
#include "shell/ads/game/MediationAdsSystem.h"
#include "tests/shell/ads_test_support.h"

namespace {

using platform::AdFormat;
using platform::MediationShowOutcome;
using zolt::AdsResult;
using zolt::MediationAdsSystem;

// 80 + 6 = 86 characters, using letters, digits, '-' and '_', which IsValidKey accepts. The
// start-up test shows that 85 characters are refused, and so are 86 with a '!' among them.
const std::string kKey = std::string(80, 'k') + "-_AZ09";

// Drives the system through the AdsManager facade, as the game does, while sdk() scripts what the
// network does next. The raw pointers refer to components of an object in the backend's scene, so
// they are valid as long as the backend is.
class Mediation : public ::testing::Test {
 protected:
  Mediation() {
    zolt::AdsManager::AdsBlocked = false;
    Korvi::DeviceClock::SetUtcNow(Korvi::DateTime(2026, 3, 1, 12, 0, 0));
    // The store mode selects the first set of units below (B1, I1, R1), which the tests name in
    // their expected calls. The mode, the clock and the debug setting are static, hence the resets
    // in the destructor.
    platform::AppInstall::SetMode(platform::InstallMode::Store);
    engine::GameObject& go = backend.engine().PersistentScene().CreateObject("Ads");
    noAds = &go.AddComponent<adstest::SwitchNoAds>();
    system = &go.AddComponent<MediationAdsSystem>();
    system->SetParts(&manager, noAds);
    system->SetConfig({{"B1", "I1", "R1"}, {"tB", "tI", "tR"}, "store-1", false, "cfg-1", kKey, "dev-ad-id"});
    for (auto f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) sdk().SetLatency(f, 200);
  }
  ~Mediation() override {
    Korvi::DeviceClock::Reset();
    platform::AppInstall::SetMode(platform::InstallMode::DeveloperBuild);
    zolt::DebugModeSettings::Shutdown();
  }
  platform::MediationSdk& sdk() { return system->sdk(); }
  // The scheduler counts microseconds. Unscaled time keeps the bounds independent of the game's
  // time scale.
  int64_t NowMs() { return backend.engine().GetScheduler().UnscaledNow() / 1000; }
  // Starts the system, lets the network come up and the first ads load.
  void Boot() { backend.RunFrames(40); }

  // Runs the task to its end and says how long it took (nullopt: not within 10 minutes).
  template <typename T>
  std::optional<int64_t> Finish(engine::Task<T>& task, const std::function<void()>& midway = {}) {
    const int64_t start = NowMs();
    bool ranMidway = false;
    // The condition is evaluated as the frames run, so it doubles as the place to act during a
    // show. midway runs once, at the first check 500 ms or more after the start: with an ad
    // scripted to open at 100 ms and stay for 3000, that is while it is up. The limit of 60 * 60 *
    // 10 frames is the ten minutes.
    backend.RunUntil(
        [&] {
          if (midway && !ranMidway && NowMs() - start >= 500) {
            ranMidway = true;
            midway();
          }
          return task.IsDone();
        },
        60 * 60 * 10);
    if (!task.IsDone()) return std::nullopt;
    return NowMs() - start;
  }

  engine::HeadlessBackend backend{{"", 1, false}};
  zolt::AdsManager manager;
  zolt::AdsPlacement placement{7, "revive"};
  adstest::SwitchNoAds* noAds = nullptr;
  MediationAdsSystem* system = nullptr;
};

TEST_F(Mediation, EveryRewardedOutcomeEndsWithinItsBound) {
  struct Case {
    const char* name;
    MediationShowOutcome outcome;
    bool unrelatedLoadFailure;
    AdsResult expected;
    int64_t boundMs;
  };
  const int close = 3000;
  // A bound is the sum of the scripted times and 100 ms to spare: a reward is due by 100 + 3000 +
  // 100 = 3200 ms. Where no callback arrives, the system's own time-out takes the place of the
  // missing event: the open time-out if the ad never shows, the focus grace if it closes silently.
  // The last case shows that a failed load of the next ad doesn't cancel the one on screen.
  const Case cases[] = {
      {"reward", MediationShowOutcome::Reward, false, AdsResult::Complete, 100 + close + 100},
      {"early close", MediationShowOutcome::EarlyClose, false, AdsResult::Canceled, 100 + close + 100},
      {"never shown", MediationShowOutcome::NeverShown, false, AdsResult::Canceled,
       MediationAdsSystem::kRewardedOpenTimeoutMs + 100},
      {"failure", MediationShowOutcome::Failure, false, AdsResult::Canceled, 200},
      {"closed without its close", MediationShowOutcome::SilentClose, false, AdsResult::Canceled,
       100 + close + MediationAdsSystem::kRewardedFocusGraceMs + 100},
      {"reward with a load failure meanwhile", MediationShowOutcome::Reward, true, AdsResult::Complete,
       100 + close + 100},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A show uses up the loaded ad, so each case waits for the next one, for up to 600 frames or
    // ten seconds.
    backend.RunUntil([&] { return sdk().IsRewardedAdReady("R1"); }, 600);
    ASSERT_TRUE(manager.IsRewardedAdsReady(&placement));
    sdk().ScriptShow(AdFormat::Rewarded, {c.outcome, 100, close, 3});
    auto show = manager.ShowRewarded(&placement);
    // The readiness loop's kind of request, failing while the ad is up.
    auto failMeanwhile = [&] {
      // Set before the request: the readiness query on the next line also starts a load when no ad
      // is there, and that is the load meant to fail.
      sdk().FailNextLoad(AdFormat::Rewarded);
      system->IsRewardedAdsReady(nullptr);
    };
    // The lambda needs the explicit std::function because it shares no common type with nullptr. A
    // null one leaves midway empty, and Finish skips it.
    const auto took = Finish(show, c.unrelatedLoadFailure ? std::function<void()>(failMeanwhile) : nullptr);
    ASSERT_TRUE(took.has_value());
    EXPECT_LE(*took, c.boundMs);
    EXPECT_EQ(show.Result(), c.expected);
    // Focus has to be back whatever the outcome, or the following case would start with the app in
    // the background.
    EXPECT_TRUE(backend.engine().isFocused());
    Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromMinutes(5));
  }
}

TEST_F(Mediation, EveryInterstitialOutcomeEndsWithinItsBound) {
  struct Case {
    const char* name;
    MediationShowOutcome outcome;
    int unfocusForMs;  // the app is elsewhere from the show on, for this long (0: in front)
    int64_t boundMs;
  };
  const int brk = zolt::AdsManager::kBreakScreenMs;
  // The break screen comes before the ad, so brk is part of every bound. A shown ad must answer by
  // brk + 200 although it is scripted to stay for 1000 ms: the answer comes with the ad's opening,
  // not its close. If nothing shows, the focus decides: in front, the focus check ends the wait;
  // away, the return of focus does, or else kInterstitialMaxMs. The result is Complete in all five
  // cases.
  const Case cases[] = {
      {"shown", MediationShowOutcome::EarlyClose, 0, brk + 100 + 100},
      {"never shown, app in front", MediationShowOutcome::NeverShown, 0,
       brk + MediationAdsSystem::kInterstitialFocusCheckMs + 100},
      {"never shown, app away then back", MediationShowOutcome::NeverShown, brk + 4000, brk + 4000 + 100},
      {"never shown, app stays away", MediationShowOutcome::NeverShown, 60000,
       brk + MediationAdsSystem::kInterstitialMaxMs + 100},
      {"display failure", MediationShowOutcome::Failure, 0, brk + 200},
  };
  Boot();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    backend.RunUntil([&] { return sdk().IsInterstitialReady("I1"); }, 600);
    sdk().ScriptShow(AdFormat::Interstitial, {c.outcome, 100, 1000, 3});
    // Taken away before the show begins, so the app is already in the background when the system
    // first looks.
    if (c.unfocusForMs > 0) backend.engine().NotifyFocus(false);
    const int64_t start = NowMs();
    auto show = manager.ShowInterstitial(&placement);
    backend.RunUntil(
        [&] {
          // Gives focus back once the case's time away is over. The isFocused check keeps this
          // from being sent again on later frames.
          if (c.unfocusForMs > 0 && NowMs() - start >= c.unfocusForMs && !backend.engine().isFocused())
            backend.engine().NotifyFocus(true);
          return show.IsDone();
        },
        60 * 120);
    ASSERT_TRUE(show.IsDone());
    EXPECT_LE(NowMs() - start, c.boundMs);
    EXPECT_EQ(show.Result(), AdsResult::Complete);
    // The "stays away" case can end with focus still lost, so it is restored for the next one. The
    // 240 frames, four seconds, outlast the 1000 ms of a shown ad.
    backend.engine().NotifyFocus(true);
    backend.RunFrames(240);  // a closing ad gives focus back
    Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromMinutes(5));
  }
}

TEST_F(Mediation, StartUpUnitsAndBanners) {
  Boot();
  // Both networks are started: the second with its test device and key, the
  // mediation's own with the banner unit and its configuration.
  EXPECT_EQ(system->secondSdk().Calls(), (std::vector<std::string>{"test device dev-ad-id", "sdk key", "init"}));
  ASSERT_GE(sdk().Calls().size(), 3u);
  // The order matters here: the banner unit is set before init. The ad loads come later in the
  // same list, so just the first three calls are compared.
  EXPECT_EQ(std::vector<std::string>(sdk().Calls().begin(), sdk().Calls().begin() + 3),
            (std::vector<std::string>{"ad unit B1", "init cfg-1", "app open store-1"}));
  for (const std::string& key : {std::string(85, 'k'), std::string(85, 'k') + "!"})
    EXPECT_FALSE(platform::SecondaryAdSdk::IsValidKey(key)) << key;
  EXPECT_TRUE(platform::SecondaryAdSdk::IsValidKey(kKey));
  EXPECT_EQ(system->units().rewarded, "R1");
  // Exactly one load per format: start-up and the readiness loop must not both request the same
  // ad.
  EXPECT_EQ(sdk().CountCalls("load rewarded R1"), 1);
  EXPECT_EQ(sdk().CountCalls("load interstitial I1"), 1);

  system->ShowBanner();
  // A second show while the banner is up creates nothing, which the count of 1 below proves. After
  // HideBanner the next show creates a new banner, for two in total.
  system->ShowBanner();
  EXPECT_EQ(sdk().CountCalls("create banner B1 bottom-center " + std::to_string(engine::Screen::width()) + "x50"), 1);
  system->HideBanner();
  system->ShowBanner();
  int creates = 0;
  // rfind with position 0 matches at the start of the string only, so this counts calls beginning
  // with "create banner" whatever their unit or size.
  for (const auto& c : sdk().Calls()) creates += c.rfind("create banner", 0) == 0;
  EXPECT_EQ(creates, 2);

}

TEST_F(Mediation, AMissingInterstitialIsRequestedAgainByTheReadinessLoop) {
  // Set before Boot so that the very first load already fails.
  sdk().SetFill(AdFormat::Interstitial, false);
  Boot();
  EXPECT_EQ(sdk().CountCalls("load failed interstitial I1"), 1);
  sdk().ClearCalls();
  // Pins the retry to a window: nothing in the first 28 seconds after the calls are cleared, one
  // request by 31 seconds. A shorter retry interval fails the first count, and a much longer one
  // the second.
  backend.RunFrames(60 * 28);
  EXPECT_EQ(sdk().CountCalls("load interstitial I1"), 0);
  backend.RunFrames(60 * 3);
  EXPECT_EQ(sdk().CountCalls("load interstitial I1"), 1);
}

TEST_F(Mediation, TestUnitsOutsideTheStoreAndInDebugMode) {
  struct Case {
    const char* name;
    platform::InstallMode install;
    bool debug;
    MediationAdsSystem::Units expected;
  } cases[] = {
      {"store", platform::InstallMode::Store, false, {"B1", "I1", "R1"}},
      {"developer build", platform::InstallMode::DeveloperBuild, false, {"tB", "tI", "tR"}},
      {"store in debug mode", platform::InstallMode::Store, true, {"tB", "tI", "tR"}},
  };
  // The fixture's own system is not stepped here. Each case gets a fresh engine, with the install
  // mode and debug setting in place before its system is created, because the units are read after
  // its start-up frames. Shutdown drops the previous case's debug binding before the new one is
  // made.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::HeadlessBackend run{{"", 1, false}};
    platform::AppInstall::SetMode(c.install);
    zolt::DebugModeSettings::Shutdown();
    zolt::DebugModeSettings::Bind(c.debug);
    zolt::AdsManager facade;
    engine::GameObject& go = run.engine().PersistentScene().CreateObject("Ads");
    auto& units = go.AddComponent<MediationAdsSystem>();
    units.SetParts(&facade, &go.AddComponent<adstest::SwitchNoAds>());
    units.SetConfig({{"B1", "I1", "R1"}, {"tB", "tI", "tR"}, "store-1", false, "cfg-1", kKey, "dev-ad-id"});
    run.RunFrames(5);
    EXPECT_EQ(units.units().banner, c.expected.banner);
    EXPECT_EQ(units.units().interstitial, c.expected.interstitial);
    EXPECT_EQ(units.units().rewarded, c.expected.rewarded);
  }
}

// A newer rewarded show that overlaps an older one is answered by its own close,
// not by the time-out that follows it.
TEST_F(Mediation, ANewerRewardedShowIsAnsweredAtItsCloseWhenAnOlderOneOverlaps) {
  Boot();
  // The older show waits for an ad that won't open, which leaves it pending when the newer one
  // starts half a second later.
  sdk().ScriptShow(AdFormat::Rewarded, {MediationShowOutcome::NeverShown, 100, 1000, 3});
  auto older = manager.ShowRewarded(&placement);
  backend.RunFrames(30);
  system->IsRewardedAdsReady(nullptr);  // the next ad, while the older show still waits
  backend.RunUntil([&] { return sdk().IsRewardedAdReady("R1"); }, 600);
  sdk().ScriptShow(AdFormat::Rewarded, {MediationShowOutcome::EarlyClose, 100, 1000, 3});
  auto newer = manager.ShowRewarded(&placement);
  const auto took = Finish(newer);
  ASSERT_TRUE(took.has_value());
  // 1200 ms: the newer ad's scripted 100 and 1000 plus 100 to spare.
  EXPECT_LE(*took, 100 + 1000 + 100);
  EXPECT_EQ(newer.Result(), AdsResult::Canceled);
  // No frames run in between, so the older show must have been answered by the time the newer one
  // is.
  ASSERT_TRUE(older.IsDone());
  EXPECT_EQ(older.Result(), AdsResult::Canceled);
}

// Over the simulated network the ad is a page the player closes: a rewarded ad pays
// once its countdown has run, and the window getting its focus back while the page
// is up ends nothing. An interstitial's show is over once its page is up.
TEST_F(Mediation, OverTheSimulatedNetworkThePlayersCloseAnswers) {
  platform::SimulatedAdNetwork& net = sdk().UseSimulatedNetwork();
  // Latencies are set again on this network, which now supplies the ads, and before Boot starts
  // the first loads.
  for (auto f : {AdFormat::Banner, AdFormat::Interstitial, AdFormat::Rewarded}) net.SetLatency(f, 200);
  Boot();
  // Closing at 2000 ms is too early for the reward and closing at 6000 is late enough, so the
  // countdown ends between them. The third case regains window focus at 1000 ms and must still pay
  // when the page closes at 9000.
  struct Case {
    const char* name;
    int closeAtMs;  // the player's close, from the show
    bool windowFocusBack;
    AdsResult expected;
  } cases[] = {
      {"watched to its end", 6000, false, AdsResult::Complete},
      {"closed early", 2000, false, AdsResult::Canceled},
      {"watched, the window refocused meanwhile", 9000, true, AdsResult::Complete},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_TRUE(backend.RunUntil([&] { return manager.IsRewardedAdsReady(&placement); }, 600));
    const int64_t start = NowMs();
    auto show = manager.ShowRewarded(&placement);
    bool refocused = false;
    backend.RunUntil(
        [&] {
          // Looked up on each check, since there is no page before the ad opens or after it
          // closes.
          platform::SimulatedAdOverlay* page = net.CurrentOverlay();
          if (page && c.windowFocusBack && !refocused && NowMs() - start >= 1000) {
            refocused = true;
            backend.engine().NotifyFocus(true);
          }
          if (page && NowMs() - start >= c.closeAtMs) page->CloseByPlayer();
          return show.IsDone();
        },
        60 * 60);
    ASSERT_TRUE(show.IsDone());
    EXPECT_EQ(show.Result(), c.expected);
    // An answer before the player's close would mean that something else, such as the regained
    // focus, ended the show.
    EXPECT_GE(NowMs() - start, c.closeAtMs);
    EXPECT_EQ(net.CurrentOverlay(), nullptr);
    EXPECT_TRUE(backend.engine().isFocused());
  }

  Korvi::DeviceClock::Advance(Korvi::TimeSpan::FromMinutes(5));  // past the paid ad's cool time
  ASSERT_TRUE(backend.RunUntil([&] { return system->IsInterstitialAdsReady(nullptr); }, 600));
  auto interstitial = manager.ShowInterstitial(&placement);
  ASSERT_TRUE(backend.RunUntil([&] { return interstitial.IsDone(); }, 600));
  EXPECT_EQ(interstitial.Result(), AdsResult::Complete);
  platform::SimulatedAdOverlay* page = net.CurrentOverlay();
  // The show has already answered while its page is still up and holds the focus. The close
  // afterwards gives the focus back and is recorded as hidden once.
  ASSERT_NE(page, nullptr);
  EXPECT_FALSE(backend.engine().isFocused());
  page->CloseByPlayer();
  backend.Step();
  EXPECT_TRUE(backend.engine().isFocused());
  EXPECT_EQ(sdk().CountCalls("hidden I1"), 1);
}

}  // namespace

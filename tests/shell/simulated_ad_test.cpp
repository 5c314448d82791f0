/*
 * Checks the simulated ad network: when loads answer, how a shown ad ends, and how the fake ad
 * system on top keeps ads coming. Tests set latency, fill or a scripted outcome, then move time
 * with frames and compare the network's loaded and loading flags with its events. A show hands
 * back a task that is finished by a tap on the overlay's close button or by a script. Settings
 * meant for the first load have to be made before Boot, which already requests ads.
 */
#include <gtest/gtest.h>

#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Style.h"
#include "platform/ads/SimulatedAdOverlay.h"
#include "tests/shell/ads_test_support.h"

using platform::AdFormat;
using platform::AdShowOutcome;

namespace {

using Network = adstest::AdsRig;

TEST_F(Network, LoadsAnswerAfterTheirLatencyNeverInsideTheCall) {
  // Both settings precede Boot, or the first interstitial request would go out without them.
  net().SetLatency(AdFormat::Interstitial, 2000);
  net().SetFill(AdFormat::Interstitial, false);
  int failed = 0, banners = 0;
  auto a = net().OnLoadFailed().Subscribe([&](AdFormat f) { failed += f == AdFormat::Interstitial; });
  auto b = net().OnLoaded().Subscribe([&](AdFormat f) { banners += f == AdFormat::Banner; });
  Boot();  // the fake system asks for its first interstitial
  net().Load(AdFormat::Interstitial);  // already loading: no second request
  EXPECT_TRUE(net().IsLoading(AdFormat::Interstitial));
  // 1900 ms is still short of the 2000 ms latency; the next 200 ms pass it, so the failure is
  // reported between the two checks.
  RunMs(1900);
  EXPECT_EQ(failed, 0);
  RunMs(200);
  EXPECT_EQ(failed, 1);
  EXPECT_FALSE(net().IsLoaded(AdFormat::Interstitial));
  EXPECT_EQ(Count("load interstitial"), 1);

  net().ShowBanner();
  // Even a banner without a set latency reports in a later frame, not inside ShowBanner.
  EXPECT_EQ(banners, 0);
  backend.Step();
  EXPECT_EQ(banners, 1);
  // A banner hidden while it loads never reports.
  net().HideBanner();
  net().ShowBanner();
  net().HideBanner();
  backend.Step();
  EXPECT_EQ(banners, 1);
}

TEST_F(Network, ThePlayerClosesTheSimulatedAd) {
  struct Case {
    const char* name;
    AdFormat format;
    int openMs;
    AdShowOutcome outcome;
  };
  const Case cases[] = {
      {"rewarded closed before its countdown", AdFormat::Rewarded, 2000, AdShowOutcome::ClosedEarly},
      {"rewarded closed after its countdown", AdFormat::Rewarded, 5200, AdShowOutcome::Completed},
      {"interstitial", AdFormat::Interstitial, 500, AdShowOutcome::Completed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    net().Load(c.format);
    // The load answers in this frame; Show without a loaded ad would fail.
    backend.Step();
    auto show = net().Show(c.format);
    platform::SimulatedAdOverlay* overlay = net().CurrentOverlay();
    ASSERT_NE(overlay, nullptr);
    EXPECT_EQ(overlay->TitleKey(), c.format == AdFormat::Rewarded ? "ads_sim_rewarded_title" : "ads_sim_interstitial_title");
    RunMs(c.openMs);
    if (c.format == AdFormat::Rewarded) {
      // The countdown reads 3 after 2000 ms and 0 after 5200 ms, which separates ClosedEarly from
      // Completed. An interstitial has no such split and completes even when closed after 500 ms.
      EXPECT_EQ(overlay->SecondsLeft(), c.outcome == AdShowOutcome::Completed ? 0 : 3);
    }
    EXPECT_FALSE(show.IsDone());
    // Press and release fall in separate frames, so the UI handles each of them.
    auto tap = [&](engine::Vec2 at) {
      backend.PointerDown(at);
      backend.Step();
      backend.PointerUp();
      backend.Step();
    };
    tap({540, 1500});  // the page, not the close button
    EXPECT_FALSE(show.IsDone());
    tap({540, 440});
    ASSERT_TRUE(show.IsDone());
    EXPECT_EQ(show.Result(), c.outcome);
    // The overlay is looked for one frame after the result is in, not at the same moment.
    backend.Step();
    EXPECT_EQ(net().CurrentOverlay(), nullptr);
    // A show uses up its ad, so the format needs a new Load.
    EXPECT_FALSE(net().IsLoaded(c.format));
  }
}

// The page's close button is what a player looks for first: its label reads on it.
TEST_F(Network, TheSimulatedAdsCloseLabelReadsOnItsButton) {
  net().Load(AdFormat::Interstitial);
  backend.Step();
  auto show = net().Show(AdFormat::Interstitial);
  platform::SimulatedAdOverlay* overlay = net().CurrentOverlay();
  ASSERT_NE(overlay, nullptr);
  engine::GameObject* page = overlay->gameObject().FindChild("page");
  ASSERT_NE(page, nullptr);
  engine::GameObject* close = page->FindChild("close_button");
  ASSERT_NE(close, nullptr);
  const engine::Color fill = close->GetComponent<engine::Image>()->color();
  const engine::Color label = close->GetComponentInChildren<engine::Text>(true)->color();
  EXPECT_GE(zolt::style::Contrast(label, fill), 4.5f);
}

TEST_F(Network, ShowingWithoutALoadedAdFails) {
  auto show = net().Show(AdFormat::Rewarded);
  // The failure travels in the task: Show returns one already done, and the error is thrown when
  // Result is read.
  ASSERT_TRUE(show.IsDone());
  EXPECT_THROW(show.Result(), platform::AdShowError);
  EXPECT_EQ(net().CurrentOverlay(), nullptr);
}

TEST_F(Network, TheFakeSystemKeepsAnAdOfEachKindComing) {
  net().SetLatency(AdFormat::Rewarded, 1000);
  Boot();
  EXPECT_TRUE(net().IsLoading(AdFormat::Rewarded));
  EXPECT_TRUE(net().IsLoaded(AdFormat::Interstitial));
  RunMs(1100);
  // The outcome is scripted, so the show finishes without a tap on a close button.
  net().ScriptShow(AdFormat::Rewarded, {AdShowOutcome::Completed, 100, ""});
  auto shown = system->ShowRewardedAds(nullptr);
  EXPECT_TRUE(Finish(shown));
  // The next one is on its way at once.
  EXPECT_TRUE(net().IsLoading(AdFormat::Rewarded));
  RunMs(1100);
  EXPECT_TRUE(system->IsRewardedAdsReady(nullptr));
}

}  // namespace

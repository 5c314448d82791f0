// The ads event logger: counts per occurrence and lifetime impressions, the banner
// placement by location, and counts carried over a restart.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/environment/GamePlacementStack.h"
#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/reactive/Event.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "shell_base/ads/AdsManager.h"
#include "shell_base/ads/IRewardedAdProvider.h"
#include "shell/analytics/game/AdsEventAccData.h"
#include "shell/analytics/game/AdsEventLogger.h"
#include "shell_base/analytics/RewardedAdsViewEventLogger.h"
#include "tests/engine/TestSupport.h"

namespace {

using zolt::AdEvent;
using zolt::AdsEventLogger;
using zolt::AdsPlacement;
using Placement = zolt::GamePlacementStack::Placement;
using Korvi::Save::SaveManager;

// A copy of the event's fields that outlives the broadcast. The defaulted comparison lets a test
// check a whole sequence, order included, in one EXPECT_EQ.
struct Seen {
  AdEvent::Type type;
  AdEvent::State state;
  int placementId;
  std::string placementName;
  int count;
  int countImps;
  bool operator==(const Seen&) const = default;
};

// One app run on a data folder: its own engine, save store and logger state.
class AppRun {
 public:
  // The backend is a member, so its engine on this folder exists before the save store is
  // initialised in the body. The logger and the placement stack keep static state that outlives a
  // test, so both are reset here as well as in the destructor. Only one AppRun may be alive at a
  // time, since two would share that state.
  explicit AppRun(const std::string& dir) : backend({dir, 3}) {
    SaveManager::SetCodec(nullptr);
    SaveManager::Initialize();
    AdsEventLogger::Shutdown();
    zolt::GamePlacementStack::Clear();
    zolt::EventBroadcaster::Subscribe(this, &AppRun::OnAdEvent);
  }
  ~AppRun() {
    // Unsubscribing comes first, while `seen` still exists, so no later broadcast can reach a
    // dying object. The pending writes must land before the run ends, because a following AppRun
    // on the same folder reads them back.
    zolt::EventBroadcaster::Unsubscribe(this, &AppRun::OnAdEvent);
    SaveManager::WaitForPendingWrites();
    AdsEventLogger::Shutdown();
    zolt::GamePlacementStack::Clear();
  }
  // Connects the logger to this run's manager: from here on, invoking the manager's events makes
  // the logger broadcast AdEvents, which OnAdEvent collects. The three placements are, in order,
  // the banner's in-game, home and result ones.
  AdsEventLogger& AddLogger() {
    auto& go = backend.engine().PersistentScene().CreateObject("AdsEventLogger");
    return go.AddComponent<AdsEventLogger>(manager, AdsPlacement{3, "banner_ingame"}, AdsPlacement{1, "banner_home"},
                                           AdsPlacement{2, "banner_result"});
  }
  void OnAdEvent(const AdEvent& e) {
    seen.push_back({e.type, e.state, e.placementId, e.placementName, e.count, e.count_imps});
  }

  engine::HeadlessBackend backend;
  zolt::AdsManager manager;
  std::vector<Seen> seen;
};

const AdsPlacement kRevive{7, "revive"};
const AdsPlacement kGameOver{8, "game_over"};

// The two numbers at the end of each expected row follow different rules. The first counts one
// combination of type, state and placement. The second is the lifetime number of impressions of
// the ad type over all placements, and only an `imps` event raises it; views and failures just
// carry the current value.
TEST(AdsEventLoggerTest, EachNotificationIsCountedAndBroadcast) {
  testsupport::TempDir dir;
  AppRun run(dir.path());
  run.AddLogger();
  AdsEventLogger::LogRewardAdsButtonViewed(&kRevive);
  run.manager.OnShowRewarded.Invoke(&kRevive);
  run.manager.OnRewardedFailed.Invoke(&kRevive);
  run.manager.OnShowInterstitial.Invoke(&kGameOver);
  run.manager.OnInterstitialFail.Invoke(&kGameOver);
  // A second rewarded impression at another placement: its own count starts at 1 while the
  // rewarded total goes to 2. The interstitial shown in between does not add to that total.
  run.manager.OnShowRewarded.Invoke(&kGameOver);
  AdsEventLogger::LogRewardAdsButtonViewed(&kRevive);
  AdsEventLogger::LogRewardAdsButtonViewed(nullptr);  // no placement: nothing
  const std::vector<Seen> expected = {
      {AdEvent::Type::rv, AdEvent::State::view, 7, "revive", 1, 0},
      {AdEvent::Type::rv, AdEvent::State::imps, 7, "revive", 1, 1},
      {AdEvent::Type::rv, AdEvent::State::imps_fail, 7, "revive", 1, 1},
      {AdEvent::Type::is, AdEvent::State::imps, 8, "game_over", 1, 1},
      {AdEvent::Type::is, AdEvent::State::imps_fail, 8, "game_over", 1, 1},
      {AdEvent::Type::rv, AdEvent::State::imps, 8, "game_over", 1, 2},
      {AdEvent::Type::rv, AdEvent::State::view, 7, "revive", 2, 2},
  };
  EXPECT_EQ(run.seen, expected);
  // The lifetime totals are also kept in the settings, one per ad type: two rewarded impressions
  // and one interstitial.
  EXPECT_EQ(engine::Settings::GetInt("rewarded_acc"), 2);
  EXPECT_EQ(engine::Settings::GetInt("interstitial_acc"), 1);
  EXPECT_EQ(AdsEventLogger::KeyText(AdEvent::Type::rv, AdEvent::State::view, "revive"), "rv_view_revive");
}

TEST(AdsEventLoggerTest, TheFifthRewardedAdCountsItself) {
  testsupport::TempDir dir;
  AppRun run(dir.path());
  run.AddLogger();
  // Even turns go to game_over and odd ones to revive, so the five shows split three to two and
  // the last is at game_over.
  for (int i = 0; i < 5; ++i) run.manager.OnShowRewarded.Invoke(i % 2 ? &kRevive : &kGameOver);
  ASSERT_EQ(run.seen.size(), 5u);
  EXPECT_EQ(run.seen.back().countImps, 5);
  EXPECT_EQ(run.seen.back().count, 3);  // the third at game_over
}

// The event carries no placement here, so the name has to come from the top of the placement
// stack. INGAME and RESULT have banners of their own; an empty stack, LOADING, HOME and PAUSE all
// fall back to the home banner.
TEST(AdsEventLoggerTest, ABannerIsReportedAtThePlacementOfWhereThePlayerIs) {
  testsupport::TempDir dir;
  AppRun run(dir.path());
  run.AddLogger();
  engine::LogCapture logs;
  run.manager.OnShowBanner.Invoke(nullptr);  // nothing pushed yet: home
  for (Placement p : {Placement::LOADING, Placement::HOME, Placement::INGAME, Placement::RESULT, Placement::PAUSE}) {
    zolt::GamePlacementStack::Push(p);
    run.manager.OnShowBanner.Invoke(nullptr);
  }
  std::vector<std::string> names;
  for (const Seen& s : run.seen) names.push_back(s.placementName);
  EXPECT_EQ(names, (std::vector<std::string>{"banner_home", "banner_home", "banner_home", "banner_ingame",
                                             "banner_result", "banner_home"}));
  EXPECT_EQ(run.seen.back().countImps, 6);
  // Four of the six banners were at home: the one with the empty stack, then LOADING, HOME and
  // PAUSE.
  EXPECT_EQ(run.seen.back().count, 4);
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Info, "Show Banner :: banner_result"));
}

TEST(AdsEventLoggerTest, CountsGoOnAfterARestartAndAnOfferBeforeTheLoggerExists) {
  testsupport::TempDir dir;
  {
    // The inner scope ends the first run, and with it flushes its saves, before the second run
    // opens the same folder.
    AppRun run(dir.path());
    run.AddLogger();
    run.manager.OnShowRewarded.Invoke(&kRevive);
    AdsEventLogger::LogRewardAdsButtonViewed(&kRevive);
  }
  AppRun next(dir.path());
  // The ads scene has not made the component yet: the saved counts are loaded first.
  AdsEventLogger::LogRewardAdsButtonViewed(&kRevive);
  // Adding the component after the counts were already loaded must neither reset nor double them:
  // the saved impression count of 1 becomes 2 with the next show.
  next.AddLogger();
  next.manager.OnShowRewarded.Invoke(&kRevive);
  const std::vector<Seen> expected = {
      {AdEvent::Type::rv, AdEvent::State::view, 7, "revive", 2, 1},
      {AdEvent::Type::rv, AdEvent::State::imps, 7, "revive", 2, 2},
  };
  EXPECT_EQ(next.seen, expected);
}

// The saved values cover the edges of loading: 32766 has room for one more step, 70000 is cut to
// 32767, a negative number is kept as it is, and a text value is dropped, so it reads as 0 and is
// not written out again.
TEST(AdsEventAccDataTest, CountsStopAtTheSixteenBitMaximumAndLoadAnyIntegerWidth) {
  zolt::AdsEventAccData data;
  Korvi::Save::SaveDict saved;
  saved.Set("rv_imps_revive", Korvi::Save::SaveValue(static_cast<int16_t>(32766)));
  saved.Set("is_imps_x", Korvi::Save::SaveValue(static_cast<int32_t>(70000)));
  saved.Set("ba_imps_y", Korvi::Save::SaveValue(static_cast<int32_t>(-3)));
  saved.Set("broken", Korvi::Save::SaveValue(std::string("ten")));
  data.Load(&saved);
  EXPECT_EQ(data.Increase("rv_imps_revive"), 32767);
  EXPECT_EQ(data.Increase("rv_imps_revive"), 32767);
  EXPECT_EQ(data.Get("is_imps_x"), 32767);
  EXPECT_EQ(data.Get("ba_imps_y"), -3);
  EXPECT_EQ(data.Get("broken"), 0);
  const Korvi::Save::SaveDict out = data.GetSaveData();
  EXPECT_FALSE(out.Contains("broken"));
  ASSERT_NE(out.Get<int16_t>("rv_imps_revive"), nullptr);  // still 16-bit values on disk
  EXPECT_EQ(*out.Get<int16_t>("rv_imps_revive"), 32767);
}

// A control that offers a rewarded ad.
class OfferControl : public engine::Component, public zolt::IRewardedAdProvider {
 public:
  engine::Event<const AdsPlacement*>& OnAdShown() override { return shown; }
  engine::Event<const AdsPlacement*> shown;
};

TEST(RewardedAdsViewEventLoggerTest, OffersOfTheControlOnItsObjectBecomeViews) {
  testsupport::TempDir dir;
  AppRun run(dir.path());
  auto& go = run.backend.engine().PersistentScene().CreateObject("ReviveButton");
  // The control has to be on the object before the logger, which looks for its provider while it
  // is being added; the last part of this test sees the error without running a frame.
  auto& control = go.AddComponent<OfferControl>();
  go.AddComponent<zolt::RewardedAdsViewEventLogger>();
  control.shown.Invoke(&kRevive);
  EXPECT_TRUE(run.seen.empty());  // no reporter yet

  zolt::RewardedAdsViewEventLogger::SetReporter(&zolt::AdsEventLogger::LogRewardAdsButtonViewed);
  control.shown.Invoke(&kRevive);
  // The reporter is static, so it is cleared at once to keep it from reaching other tests.
  zolt::RewardedAdsViewEventLogger::SetReporter({});
  ASSERT_EQ(run.seen.size(), 1u);
  // The count is 1 because the offer made before the reporter was set is lost, not queued. No
  // AdsEventLogger component is needed for a view to be counted.
  EXPECT_EQ(run.seen[0], (Seen{AdEvent::Type::rv, AdEvent::State::view, 7, "revive", 1, 0}));

  engine::LogCapture logs;
  run.backend.engine().PersistentScene().CreateObject("Lonely").AddComponent<zolt::RewardedAdsViewEventLogger>();
  EXPECT_TRUE(logs.Contains(engine::LogLevel::Error, "RewardedAdsViewEventLogger cannot find a provider."));
}

}  // namespace

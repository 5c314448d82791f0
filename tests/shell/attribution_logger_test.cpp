// Attribution milestones: once per installation across runs, every-time events,
// thresholds, and a save that does not change after it was handed over.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "core/events/EconomyEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/events/TutorialEvents.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/settings/SettingsStore.h"
#include "framework/save/SaveManager.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"
#include "shell/analytics/game/AttributionEventLogger.h"
#include "shell/analytics/game/AttributionStarter.h"
#include "tests/shell/analytics_test_support.h"

namespace {

using platform::Attribution;
using zolt::EventBroadcaster;

// Plays whole runs of the app over one data folder, so milestones saved by one run are there for
// the next. Run ends any earlier run first, and the destructor ends the last one before the folder
// is removed.
class AttributionRuns : public ::testing::Test {
 protected:
  AttributionRuns() { Attribution::ClearRecorded(); }
  ~AttributionRuns() override {
    End();
    Attribution::ClearRecorded();
  }
  // A new run: the starter starts the service and hands over to the logger.
  void Run() {
    End();
    // The counts start from zero in each run; what was done before is known only from the saved
    // data.
    Attribution::ClearRecorded();
    backend_ = std::make_unique<engine::HeadlessBackend>(engine::EngineConfig{folder_.dir.string(), 3, true});
    Korvi::Save::SaveManager::Initialize();
    engine::GameObject& go = backend_->engine().PersistentScene().CreateObject("Attribution");
    // The engine's object owns the logger; this pointer is valid only until the backend is reset,
    // which is why End clears it.
    logger_ = &go.AddComponent<zolt::AttributionEventLogger>();
    auto& starter = go.AddComponent<zolt::AttributionStarter>();
    starter.SetClientIdSource([] { return std::string("cuid-7"); });
    starter.SetEventLogger(logger_);
    backend_->RunFrames(1);
  }
  // Leaves the app as a quit does.
  void End() {
    // Lets Run and the destructor call End whether or not a run is open.
    if (!backend_) return;
    // The order matters: the quit notice gives the app its chance to save, the wait lets those
    // writes reach the disk, and only then is the engine destroyed.
    backend_->engine().NotifyQuit();
    Korvi::Save::SaveManager::WaitForPendingWrites();
    backend_.reset();
    logger_ = nullptr;
  }
  int Count(const std::string& name) { return Attribution::CountOf(name); }
  static void Send(const zolt::TesselEvent& e) { EventBroadcaster::Broadcast(e); }
  // The constructor does not take the impression count that the thresholds are tested with, so it
  // is set afterwards.
  static zolt::AdEvent Ad(zolt::AdEvent::Type t, zolt::AdEvent::State s, int countImps) {
    zolt::AdEvent e(t, s, 1, "p");
    e.count_imps = countImps;
    return e;
  }

  analyticstest::DataFolder folder_;
  std::unique_ptr<engine::HeadlessBackend> backend_;
  zolt::AttributionEventLogger* logger_ = nullptr;
};

TEST_F(AttributionRuns, OnceOnlyNamesStayOnceAcrossTwoRuns) {
  Run();
  EXPECT_EQ(Attribution::CustomerUserId(), "cuid-7");
  EXPECT_EQ(Attribution::MinTimeBetweenSessions(), 60);
  EXPECT_EQ(Count("First_open"), 1);
  EXPECT_EQ(Count("Session_start"), 1);
  // The session gate's record keeps the time it read: a day before this first run.
  const std::string stored = engine::Settings::GetString(zolt::AttributionEventLogger::kLastSessionKey, "");
  ASSERT_FALSE(stored.empty());
  // The difference in hours should be 24, with 0.1 hour, or six minutes, of slack for the time the
  // test takes.
  const double hoursBefore = (Korvi::DeviceClock::Now() - Korvi::KorviStd::ParseDateTime(stored)).TotalSeconds() / 3600;
  EXPECT_NEAR(hoursBefore, 24, 0.1);
  Send(zolt::LoadingDoneEvent());
  Send(zolt::GameStartEvent(zolt::GameMode::Normal, 0, zolt::GameStartEvent::StartType::NEW, 0));
  Send(zolt::GameOverEvent::Build({}));
  // The second finished game raises play_count to 2 but must leave First_clear at 1.
  Send(zolt::GameOverEvent::Build({}));
  EXPECT_EQ(Count("First_loading"), 1);
  EXPECT_EQ(Count("First_game"), 1);
  EXPECT_EQ(Count("First_clear"), 1);
  EXPECT_EQ(Count("play_count"), 2);

  Run();
  Send(zolt::LoadingDoneEvent());
  Send(zolt::GameStartEvent(zolt::GameMode::Normal, 0, zolt::GameStartEvent::StartType::NEW, 1));
  Send(zolt::GameOverEvent::Build({}));
  for (const char* once : {"First_open", "First_loading", "First_game", "First_clear"}) EXPECT_EQ(Count(once), 0) << once;
  // The second run follows within moments and still counts as a session, because the time on
  // record lies a day before the first run.
  EXPECT_EQ(Count("Session_start"), 1);
  EXPECT_EQ(Count("play_count"), 1);
}

TEST_F(AttributionRuns, ASaveHandedOverDoesNotChangeWithLaterMilestones) {
  Run();
  // Taken before the next milestone is reached. If it shared its set of names with the logger,
  // "First_loading" would turn up in it later, even while a write was using it.
  Korvi::Save::SaveDict saved = logger_->GetSaveData();
  Send(zolt::LoadingDoneEvent());
  // Makes sure the milestone was really recorded; without this the last check could pass simply
  // because nothing had happened.
  ASSERT_TRUE(logger_->IsUniqueEventDone("First_loading"));
  const auto* names = saved.Get<Korvi::Save::SaveSet>("unique");
  ASSERT_NE(names, nullptr);
  EXPECT_TRUE(names->Contains("First_open"));
  EXPECT_FALSE(names->Contains("First_loading"));
}

TEST_F(AttributionRuns, AdsTutorialPlayTimeAndPlayCountMarks) {
  Run();
  using T = zolt::AdEvent::Type;
  using S = zolt::AdEvent::State;
  // A failed impression still counts, both as a reward impression and as the first rewarded ad.
  Send(Ad(T::rv, S::imps_fail, 0));
  EXPECT_EQ(Count("Ads_imps_reward"), 1);
  EXPECT_EQ(Count("First_RV"), 1);
  Send(Ad(T::rv, S::imps, 5));
  Send(Ad(T::rv, S::view, 5));
  Send(Ad(T::is, S::imps, 30));
  Send(Ad(T::ba, S::imps, 5));
  // Two rewarded events arrive with a count of 5, yet the mark is sent once.
  EXPECT_EQ(Count("RV_BU_Light"), 1);
  EXPECT_EQ(Count("IS_BU_Mid"), 1);
  EXPECT_EQ(Count("First_RV"), 1);
  // The failed impression, the impression and the view make three.
  EXPECT_EQ(Count("Ads_imps_reward"), 3);
  EXPECT_EQ(Count("Ads_imps_interstitial"), 1);
  EXPECT_EQ(Count("Ads_imps_bannerbar"), 1);

  // A middle step, sent first to show that it triggers neither mark; only steps 1 and 9 do.
  Send(zolt::TutorialEvent(2, "shape_block1"));
  Send(zolt::TutorialEvent(1, "start_stage1"));
  Send(zolt::TutorialEvent(9, "complete_tutorial"));
  EXPECT_EQ(Count("tutorial_start"), 1);
  EXPECT_EQ(Count("tutorial_end"), 1);

  zolt::GameCompletePayload p;
  // 3700 seconds is past 30 minutes (1800) and 60 minutes (3600) but short of 120 (7200), so one
  // game passes two marks at once.
  p.Ts = 3700;
  Send(zolt::GameOverEvent::Build(p));
  EXPECT_EQ(Count("TS30"), 1);
  EXPECT_EQ(Count("TS60"), 1);
  EXPECT_EQ(Count("TS120"), 0);

  // Sent twice with the same count of 50, so the mark has a chance to repeat and must not.
  for (int i = 0; i < 2; ++i)
    Send(zolt::GameStartEvent(zolt::GameMode::Normal, 0, zolt::GameStartEvent::StartType::NEW, 50));
  EXPECT_EQ(Count("Play50"), 1);
}

TEST_F(AttributionRuns, TheRecordIsAFileOfJsonLines) {
  Run();
  const std::string path = Attribution::LogFilePath();
  // Read while the run is still open, so the lines must be in the file without waiting for a quit.
  std::ifstream in(path);
  // The extra parentheses around the first iterator keep this from being parsed as a function
  // declaration.
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_NE(text.find("\"First_open\""), std::string::npos);
  EXPECT_NE(text.find("\"min_time_between_sessions\":60"), std::string::npos);
}

}  // namespace

// The day-change poll on the virtual clock: midnight, a long sleep, and the debug
// date moved and put back.
#include <gtest/gtest.h>

#include <vector>

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviDateTime.h"
#include "shell/boot/DayPassedChecker.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;

class DayPassedCheckerTest : public ::testing::Test {
 protected:
  DayPassedCheckerTest() {
    DeviceClock::SetUtcOffset(TimeSpan::FromHours(9));
    zolt::EventBroadcaster::Subscribe(this, &DayPassedCheckerTest::OnDayPassed);
  }
  ~DayPassedCheckerTest() override {
    zolt::EventBroadcaster::Unsubscribe(this, &DayPassedCheckerTest::OnDayPassed);
    Korvi::KorviDateTime::ClearOverrideForTests();
    DeviceClock::Reset();
  }

  // The checker's scene starts at this local time.
  void StartAt(const DateTime& local) {
    DeviceClock::SetUtcNow(local.AddHours(-9).WithKind(Korvi::DateTimeKind::Utc));
    backend.engine().PersistentScene().CreateObject("DayPassedChecker").AddComponent<zolt::DayPassedChecker>();
    backend.Step(0);
  }
  // Wall clock and engine move on together, a second a frame.
  void Run(int seconds) {
    for (int i = 0; i < seconds; ++i) {
      DeviceClock::Advance(TimeSpan::FromSeconds(1));
      backend.Step(1000);
    }
  }
  void OnDayPassed(const zolt::DayPassedEvent&) { seen.push_back(DeviceClock::Now()); }

  engine::HeadlessBackend backend{{"", 1, false}};
  std::vector<DateTime> seen;  // local time of each event
};

TEST_F(DayPassedCheckerTest, TheFirstPollAndAQuietDayBroadcastNothing) {
  StartAt(DateTime(2026, 3, 1, 12, 0, 0));
  Run(600);
  EXPECT_TRUE(seen.empty());
}

TEST_F(DayPassedCheckerTest, MidnightGivesOneEventWithinThirtySeconds) {
  StartAt(DateTime(2026, 3, 1, 23, 59, 50));
  Run(300);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].Date(), DateTime(2026, 3, 2));
  EXPECT_LE(seen[0].TimeOfDay().Ticks(), TimeSpan::FromSeconds(30).Ticks());
}

// The app sleeps in the background for days: no frames, then one long one.
TEST_F(DayPassedCheckerTest, SeveralDaysAsleepGiveOneEventAtTheFirstPollAfter) {
  StartAt(DateTime(2026, 3, 1, 10, 0, 0));
  Run(45);
  DeviceClock::Advance(TimeSpan::FromDays(3));
  backend.Step(3.0 * 24 * 3600 * 1000);
  EXPECT_EQ(seen.size(), 1u);
  Run(300);
  EXPECT_EQ(seen.size(), 1u);
}

TEST_F(DayPassedCheckerTest, TheDebugDateMovedAndPutBackGivesOneEventEach) {
  StartAt(DateTime(2026, 3, 1, 12, 0, 0));
  Run(10);
  Korvi::KorviDateTime::OverrideToday(DateTime(2026, 3, 5));
  Run(30);
  EXPECT_EQ(seen.size(), 1u);
  Run(120);
  EXPECT_EQ(seen.size(), 1u);
  Korvi::KorviDateTime::OverrideToday(DateTime(2026, 3, 1));
  Run(30);
  EXPECT_EQ(seen.size(), 2u);
  Run(120);
  EXPECT_EQ(seen.size(), 2u);
}

}  // namespace

// The statistics popup that opens by itself: never on the first start, once on the
// first start of a later UTC day, and only at home.
#include <gtest/gtest.h>

#include "core/environment/GamePlacementStack.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/DeviceClock.h"
#include "home/statistics/Statistics.h"
#include "tests/home/daily_support.h"

namespace {

using Korvi::DateTime;
using Placement = zolt::GamePlacementStack::Placement;

class StatisticsPopup : public ::testing::Test, protected dailytest::FrameRig {
 protected:
  StatisticsPopup() {
    zolt::GamePlacementStack::Clear();
    zolt::GamePlacementStack::Push(Placement::HOME);
  }
  ~StatisticsPopup() override {
    zolt::GamePlacementStack::Clear();
    Korvi::DeviceClock::Reset();
  }
  // A start at this UTC time; the shows of the next second.
  int StartAt(const DateTime& utc) {
    Korvi::DeviceClock::SetUtcNow(utc);
    int shown = 0;
    root->AddChild("Statistics").AddComponent<zolt::Statistics>([&shown] { ++shown; });
    Step(20);  // a third of a second: not yet
    EXPECT_EQ(shown, 0);
    Step(20);
    return shown;
  }
  void NextStart() { Restart(); }
};

TEST_F(StatisticsPopup, OncePerUtcDayAtHomeAndNeverOnTheFirstStart) {
  EXPECT_EQ(StartAt(DateTime(2026, 3, 3, 23, 50, 0, 0, Korvi::DateTimeKind::Utc)), 0);
  NextStart();
  EXPECT_EQ(StartAt(DateTime(2026, 3, 3, 23, 59, 0, 0, Korvi::DateTimeKind::Utc)), 0);  // the same UTC day
  NextStart();
  EXPECT_EQ(StartAt(DateTime(2026, 3, 4, 0, 5, 0, 0, Korvi::DateTimeKind::Utc)), 1);
  NextStart();
  EXPECT_EQ(StartAt(DateTime(2026, 3, 4, 9, 0, 0, 0, Korvi::DateTimeKind::Utc)), 0);

  // In a game when it is due: nothing shows, and the day still counts.
  NextStart();
  zolt::GamePlacementStack::Push(Placement::INGAME);
  EXPECT_EQ(StartAt(DateTime(2026, 3, 5, 8, 0, 0, 0, Korvi::DateTimeKind::Utc)), 0);
  zolt::GamePlacementStack::Clear();
  zolt::GamePlacementStack::Push(Placement::HOME);
  NextStart();
  EXPECT_EQ(StartAt(DateTime(2026, 3, 5, 9, 0, 0, 0, Korvi::DateTimeKind::Utc)), 0);

  // An unreadable stored day counts as an old one.
  NextStart();
  engine::Settings::SetString(zolt::Statistics::kLastOpenDateKey, "yesterday");
  EXPECT_EQ(StartAt(DateTime(2026, 3, 5, 10, 0, 0, 0, Korvi::DateTimeKind::Utc)), 1);
}

}  // namespace

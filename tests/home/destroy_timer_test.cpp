// The countdown that removes its object at a date.
#include <gtest/gtest.h>

#include <string>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/ui/Text.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/TimeSpan.h"
#include "home/screen/widgets/DestroyTimer.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;
using zolt::DestroyTimer;

// The switch to days is made on total hours, not on the day field: 4 days 4 hours is exactly 100
// hours and reads as days, while 99:59:30 stays a clock. Below the limit the hour field runs past
// 24, so 1 day 2 hours reads as 26. A negative span is held at zero.
TEST(DestroyTimerFormat, DaysFromOneHundredHoursOnElseAClock) {
  struct Case {
    TimeSpan left;
    const char* shown;
  };
  const Case cases[] = {
      {TimeSpan(4, 13, 0, 0), "05 Days"},   // 4.54 days, rounded
      {TimeSpan(4, 11, 0, 0), "04 Days"},   // 4.46 days
      {TimeSpan(4, 4, 0, 0), "04 Days"},    // exactly 100 hours
      {TimeSpan(99, 59, 30), "99:59:30"},   // whole hours, not days
      {TimeSpan(1, 2, 3, 4), "26:03:04"},
      {TimeSpan(0, 0, 0), "00:00:00"},
      {TimeSpan(0, 0, -5), "00:00:00"},     // passed while shown
      {TimeSpan(30, 0, 0, 0), "30 Days"},
  };
  for (const Case& c : cases) EXPECT_EQ(DestroyTimer::FormatRemaining(c.left), c.shown);
}

class DestroyTimerTest : public ::testing::Test {
 protected:
  // With a zero offset, local midnight equals UTC midnight, so the hours expected below can be
  // counted straight from 10:00 on the 27th.
  DestroyTimerTest() {
    DeviceClock::SetUtcOffset(TimeSpan());
    DeviceClock::SetUtcNow(DateTime(2026, 12, 27, 10, 0, 0, 0, Korvi::DateTimeKind::Utc));
  }
  // The clock is static and would otherwise keep this date for the tests that follow.
  ~DestroyTimerTest() override { DeviceClock::Reset(); }

  // The timer sits on a child while the banner is the object it removes. Each call also points
  // text at the newest timer's label.
  engine::GameObject& Banner(const char* name, int y, int m, int d) {
    auto& banner = backend.engine().CreateObject(name);
    auto& go = banner.AddChild("Timer");
    text = &go.AddComponent<engine::Text>();
    go.AddComponent<DestroyTimer>(&banner, text, y, m, d);
    backend.Step();
    return banner;
  }
  engine::HeadlessBackend backend{{"", 1, false}};
  engine::Text* text = nullptr;
};

TEST_F(DestroyTimerTest, CountsDownEverySecond) {
  Banner("Banner", 2026, 12, 29);  // 38 hours away
  EXPECT_EQ(text->text(), "38:00:00");
  DeviceClock::Advance(TimeSpan::FromSeconds(1));
  // 50 frames of 20 ms make one second of engine time. The device clock moves separately, so both
  // must advance before the label changes.
  backend.RunFrames(50, 20);
  EXPECT_EQ(text->text(), "37:59:59");
}

TEST_F(DestroyTimerTest, DecidesOnRemovalWhenEnabled) {
  Banner("Past", 2026, 12, 27);  // its midnight is behind us
  backend.Step();
  EXPECT_EQ(backend.engine().ActiveScene().Find("Past"), nullptr);

  // A target that passes while shown is kept until the timer is enabled again.
  auto& banner = Banner("Soon", 2026, 12, 28);
  // 10:00 plus 15 hours is 01:00 on the 28th, one hour past the target midnight.
  DeviceClock::Advance(TimeSpan::FromHours(15));
  backend.RunFrames(50, 20);
  EXPECT_EQ(text->text(), "00:00:00");
  EXPECT_NE(backend.engine().ActiveScene().Find("Soon"), nullptr);
  engine::GameObject& timer = banner.transform().GetChild(0)->gameObject();
  timer.SetActive(false);
  timer.SetActive(true);
  backend.Step();
  EXPECT_EQ(backend.engine().ActiveScene().Find("Soon"), nullptr);
}

// 30 February does not exist, so there is no target to count to: the label stays empty and the
// banner stays.
TEST_F(DestroyTimerTest, AnImpossibleDateRemovesNothing) {
  Banner("Odd", 2026, 2, 30);
  backend.Step();
  EXPECT_NE(backend.engine().ActiveScene().Find("Odd"), nullptr);
  EXPECT_EQ(text->text(), "");
}

}  // namespace

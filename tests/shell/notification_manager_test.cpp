// The game's local notifications on its channel: one manager a run, replacing by
// id, the log lines, and delivery while the app runs.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "framework/time/DeviceClock.h"
#include "shell/notifications/NotificationManager.h"
#include "tests/engine/TestSupport.h"

namespace {

using Korvi::DateTime;
using Korvi::DeviceClock;
using Korvi::TimeSpan;

// Works on a fixed local noon, 03:00 UTC plus nine hours, so due times can be written as local
// hours. The clock is static and set before the manager exists; the step after creation lets the
// manager start.
class NotificationManagerTest : public ::testing::Test {
 protected:
  NotificationManagerTest() {
    DeviceClock::SetUtcOffset(TimeSpan::FromHours(9));
    DeviceClock::SetUtcNow(DateTime(2026, 5, 4, 3, 0, 0, 0, Korvi::DateTimeKind::Utc));  // 12:00 local
    auto& go = backend.engine().PersistentScene().CreateObject("Notifications");
    manager = &go.AddComponent<zolt::NotificationManager>(service);
    backend.Step();
  }
  ~NotificationManagerTest() override { DeviceClock::Reset(); }
  static DateTime Local(int h, int m = 0) { return DateTime(2026, 5, 4, h, m, 0, 0, Korvi::DateTimeKind::Local); }

  // First member, because the backend and the notification file both take their paths from it; it
  // is also destroyed last, after they are gone.
  testsupport::TempDir dir;
  engine::HeadlessBackend backend{{dir.path(), 1}};
  platform::LocalNotifications service{(std::filesystem::path(dir.path()) / "notifications.json").string(), nullptr};
  zolt::NotificationManager* manager = nullptr;
};

TEST_F(NotificationManagerTest, TheChannelIsRegisteredAndASecondManagerRemovesItself) {
  ASSERT_EQ(zolt::NotificationManager::Instance(), manager);
  ASSERT_EQ(service.Channels().size(), 1u);
  const platform::NotificationChannel& c = service.Channels()[0];
  EXPECT_EQ(c.id, "korvizolt");
  EXPECT_EQ(c.name, "KorviZolt Channel");
  EXPECT_EQ(c.description, "Push channel for KorviZolt");
  EXPECT_EQ(c.importance, 3);
  EXPECT_EQ(c.lockScreenVisibility, 0);
  auto& other = backend.engine().PersistentScene().CreateObject("Other");
  // The second manager has to take its whole object with it, not just the component, and leave
  // Instance() pointing at the first.
  other.AddComponent<zolt::NotificationManager>(service);
  backend.Step();
  // Gone with the frame's end.
  EXPECT_EQ(backend.engine().PersistentScene().Find("Other"), nullptr);
  EXPECT_EQ(zolt::NotificationManager::Instance(), manager);
}

TEST_F(NotificationManagerTest, ScheduleReplacesTheIdAndCancellingNothingOnlyLogs) {
  engine::LogCapture log;
  manager->ScheduleNotification(zolt::Notification(1, "a", "b", Local(18)));
  // Same id 1, so the 18:00 entry gives way to this one rather than standing beside it. The log
  // shows local time: 21:00, not 12:00 UTC.
  manager->ScheduleNotification(zolt::Notification(1, "later", "b", Local(21)));
  ASSERT_EQ(service.Pending().size(), 1u);
  EXPECT_EQ(service.Pending()[0].title, "later");
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Notification scheduled - 2026-05-04T21:00:00"));
  // Id 7 was not scheduled. The log line is the same as for a real cancel, and the pending entry
  // for id 1 stays.
  manager->CancelNotification(7);
  EXPECT_TRUE(log.Contains(engine::LogLevel::Info, "Notification canceled"));
  EXPECT_EQ(service.Pending().size(), 1u);
}

TEST_F(NotificationManagerTest, ADueNotificationIsDeliveredWhileTheAppRuns) {
  manager->ScheduleNotification(zolt::Notification(1, "t", "b", Local(12, 30)));
  // Now 12:29, a minute early. The next advance reaches 12:30 exactly, which already counts as
  // due. Moving the clock delivers nothing by itself; the backend's step after it does.
  DeviceClock::Advance(TimeSpan::FromMinutes(29));
  backend.Step();
  EXPECT_EQ(service.Pending().size(), 1u);
  DeviceClock::Advance(TimeSpan::FromMinutes(1));
  backend.Step();
  EXPECT_TRUE(service.Pending().empty());
  ASSERT_EQ(service.Delivered().size(), 1u);
}

}  // namespace

#include "shell/notifications/Notification.h"

#include "framework/time/DeviceClock.h"

namespace zolt {

namespace {
// 1970-01-01 in 100 ns ticks since 0001-01-01.
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
}  // namespace

platform::PendingNotification Notification::Convert() const {
  platform::PendingNotification n;
  n.id = id;
  n.title = title;
  n.body = body;
  const Korvi::DateTime local = fireDate.Kind() == Korvi::DateTimeKind::Utc
                                    ? fireDate
                                    : fireDate.WithKind(Korvi::DateTimeKind::Local);
  const Korvi::DateTime utc = Korvi::DeviceClock::ToUniversalTime(local);
  n.fireTimeUtc = (utc.Ticks() - kUnixEpochTicks) / Korvi::DateTime::TicksPerSecond;
  return n;
}

}  // namespace zolt

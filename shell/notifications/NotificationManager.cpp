#include "shell/notifications/NotificationManager.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/time/DeviceClock.h"
#include "framework/time/KorviStd.h"

namespace zolt {

NotificationManager* NotificationManager::instance_ = nullptr;

namespace {
constexpr int64_t kUnixEpochTicks = 621'355'968'000'000'000LL;
}  // namespace

platform::NotificationChannel NotificationManager::Channel() {
  platform::NotificationChannel c;
  c.id = kChannelId;
  c.name = kChannelName;
  c.description = kChannelDescription;
  c.importance = 3;
  c.lockScreenVisibility = 0;
  return c;
}

void NotificationManager::Awake() {
  if (instance_ && instance_ != this) {
    if (auto* engine = engine::Engine::Current()) engine->Destroy(gameObject());
    return;
  }
  instance_ = this;
}

void NotificationManager::Start() {
  if (instance_ == this) service_.RegisterChannel(Channel());
}

void NotificationManager::Update() {
  if (instance_ != this) return;
  const Korvi::DateTime utc = Korvi::DeviceClock::UtcNow();
  service_.DeliverDue((utc.Ticks() - kUnixEpochTicks) / Korvi::DateTime::TicksPerSecond);
}

void NotificationManager::OnDestroy() {
  if (instance_ == this) instance_ = nullptr;
}

void NotificationManager::ScheduleNotification(const Notification& noti) {
  service_.Cancel(noti.id);
  platform::PendingNotification n = noti.Convert();
  n.channelId = kChannelId;
  service_.Schedule(n);
  engine::Log::Info("Notification scheduled - {0}", Korvi::KorviStd::DateTimeToString(noti.fireDate));
}

void NotificationManager::CancelNotification(int id) {
  service_.Cancel(id);
  engine::Log::Info("Notification canceled");
}

}  // namespace zolt

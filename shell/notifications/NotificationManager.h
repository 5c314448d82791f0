#pragma once
#include "engine/scene/Component.h"
#include "platform/notifications/LocalNotifications.h"
#include "shell/notifications/Notification.h"

namespace zolt {

// The game's local notifications on its one channel, by explicit id: a later
// schedule with an id replaces the earlier one. While the app runs it hands
// what falls due to the service to show.
class NotificationManager : public engine::Component {
 public:
  static constexpr const char* kChannelId = "korvizolt";
  static constexpr const char* kChannelName = "KorviZolt Channel";
  static constexpr const char* kChannelDescription = "Push channel for KorviZolt";

  explicit NotificationManager(platform::LocalNotifications& service) : service_(service) {}

  // The one manager, or null.
  static NotificationManager* Instance() { return instance_; }
  static platform::NotificationChannel Channel();

  void ScheduleNotification(const Notification& noti);
  void CancelNotification(int id);

  platform::LocalNotifications& Service() const { return service_; }

 protected:
  void Awake() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  static NotificationManager* instance_;
  platform::LocalNotifications& service_;
};

}  // namespace zolt

#pragma once
#include <functional>
#include <string>

#include "engine/scene/Component.h"
#include "framework/time/DateTime.h"
#include "shell/notifications/Notification.h"

namespace zolt {

class DailyPlantManager;
class PlantController;

// Catches the plant up when the app comes back and leaves a watering reminder
// when it goes away. The reminder is due when the cooldown ends, by the device's
// own clock, and only for a time between 09:00 and midnight.
class DailyPlantApplicationFocusHandler : public engine::Component {
 public:
  static constexpr int NOTI_ID = 1;

  // isKorean answers the system language (null: English).
  DailyPlantApplicationFocusHandler(DailyPlantManager& manager, std::function<bool()> isKorean)
      : _dailyPlantManager(manager), isKorean_(std::move(isKorean)) {}

  void OnApplicationFocus(bool focused) override;

 protected:
  // The app starts in focus: a reminder left by the previous run is dropped.
  void Start() override;

 public:

  bool InNotificationTime() const;
  Notification GetPushNotification() const;
  std::string GetNotiTitle() const;
  std::string GetNotiBody() const;

 private:
  PlantController* Controller() const;
  Korvi::DateTime FireDate() const;

  DailyPlantManager& _dailyPlantManager;
  std::function<bool()> isKorean_;
};

}  // namespace zolt

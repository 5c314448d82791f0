/*
 * Reacts to the app gaining and losing focus on behalf of the current plant. On return it updates
 * the plant and cancels the reminder; on leaving it stops the plant's schedule and books a
 * reminder if the due time allows. Without a plant neither path does anything.
 */
#include "home/plant/DailyPlantApplicationFocusHandler.h"

#include "framework/time/DeviceClock.h"
#include "home/plant/DailyPlantManager.h"
#include "shell/notifications/NotificationManager.h"

namespace zolt {

PlantController* DailyPlantApplicationFocusHandler::Controller() const {
  PlantController* c = _dailyPlantManager.GetPlantController();
  // A missing controller and a controller without a plant both come out as null, so callers need a
  // single check before using CurrentPlant.
  return c && c->HavePlant() ? c : nullptr;
}

void DailyPlantApplicationFocusHandler::Start() {
  if (!Controller()) return;
  if (NotificationManager* notifications = NotificationManager::Instance())
    notifications->CancelNotification(NOTI_ID);
}

void DailyPlantApplicationFocusHandler::OnApplicationFocus(bool focused) {
  if (!isActiveAndEnabled()) return;
  PlantController* controller = Controller();
  if (!controller) return;
  NotificationManager* notifications = NotificationManager::Instance();
  if (focused) {
    controller->ProcessPlantState();
    if (notifications) notifications->CancelNotification(NOTI_ID);
    return;
  }
  controller->StopSchedule();
  // One NOTI_ID is used for booking and cancelling, which is how the next return finds this
  // reminder.
  if (notifications && InNotificationTime()) notifications->ScheduleNotification(GetPushNotification());
}

Korvi::DateTime DailyPlantApplicationFocusHandler::FireDate() const {
  const PlantController* c = Controller();
  const Korvi::DateTime now = Korvi::DeviceClock::Now();
  // The time left is added to the device's clock: at 20:00 with three hours left the result is
  // 23:00. With no plant it is simply now.
  return c ? now + c->TimeLeftToNextWater() : now;
}

bool DailyPlantApplicationFocusHandler::InNotificationTime() const {
  const PlantController* c = Controller();
  if (!c) return false;
  // A reminder for a moment already past would pop up the instant the player
  // leaves, about a plant they have just seen: none is left then.
  if (c->TimeLeftToNextWater().Ticks() <= 0) return false;
  // The hour tested is that of the due time, not of leaving. Leaving at 20:00 with five hours left
  // gives 01:00, hour 1, and no reminder; a due time of 09:00 passes.
  const int hour = FireDate().Hour();
  return hour >= 9 && hour < 24;
}

Notification DailyPlantApplicationFocusHandler::GetPushNotification() const {
  return Notification(NOTI_ID, GetNotiTitle(), GetNotiBody(), FireDate());
}

std::string DailyPlantApplicationFocusHandler::GetNotiTitle() const {
  const PlantController* c = Controller();
  const std::string name = c ? c->CurrentPlant()->Name : std::string();
  // An empty std::function throws when called, so it is tested first, and English is the fallback.
  if (isKorean_ && isKorean_()) return name + "에게 물을 줄 시간입니다";
  return "Time to water " + name;
}

std::string DailyPlantApplicationFocusHandler::GetNotiBody() const {
  if (isKorean_ && isKorean_()) return "당신을 기다리고 있어요!";
  return "It's waiting for you!";
}

}  // namespace zolt

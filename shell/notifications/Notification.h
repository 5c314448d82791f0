#pragma once
#include <string>

#include "framework/time/DateTime.h"
#include "platform/notifications/LocalNotifications.h"

namespace zolt {

// One local notification: shown at fireDate (local time) with a title and a body.
class Notification {
 public:
  Notification(int id, std::string title, std::string body, Korvi::DateTime fireDate)
      : id(id), title(std::move(title)), body(std::move(body)), fireDate(fireDate) {}

  int id;
  std::string title;
  std::string body;
  Korvi::DateTime fireDate;

  // The service's record: title, body and fire time only.
  platform::PendingNotification Convert() const;
};

}  // namespace zolt

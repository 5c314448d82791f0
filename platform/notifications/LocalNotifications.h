#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A channel notifications are posted on, with the settings the player sees.
struct NotificationChannel {
  std::string id;
  std::string name;
  std::string description;
  int importance = 3;  // none 0, low 2, default 3, high 4
  bool bypassDnd = false;
  bool showBadge = false;
  bool enableLights = false;
  bool enableVibration = false;
  int lockScreenVisibility = 0;  // private

  bool operator==(const NotificationChannel&) const = default;
};

// A notification waiting for its time (or, once delivered, the record of it).
struct PendingNotification {
  int id = 0;
  std::string channelId;
  std::string title;
  std::string body;
  int64_t fireTimeUtc = 0;  // seconds since 1970-01-01 UTC

  bool operator==(const PendingNotification&) const = default;
};

// What shows a notification that fell due to the player (the desktop's
// notification service). Tests use a recording one.
class INotificationPresenter {
 public:
  virtual ~INotificationPresenter() = default;
  // Whether a service is there to show anything.
  virtual bool Available() = 0;
  virtual void Show(const PendingNotification& notification) = 0;
};

// The desktop presenter when the build has one (libnotify), else null.
std::unique_ptr<INotificationPresenter> MakeDesktopNotificationPresenter(const std::string& appName);

// Local notifications kept by the app itself: channels, the notifications pending
// by id, and the last ones delivered, all written to one file in the data folder
// after every change so that tests and the debug tools can read them. A
// notification whose time has come is handed to the presenter when one is
// available, else only recorded as delivered.
class LocalNotifications {
 public:
  static constexpr const char* kFileName = "notifications.json";
  static constexpr size_t kDeliveredKept = 20;

  // Reads `file` when it exists; a damaged file is reported and replaced by an
  // empty state. The presenter may be null.
  LocalNotifications(std::string file, std::unique_ptr<INotificationPresenter> presenter);
  ~LocalNotifications();
  LocalNotifications(const LocalNotifications&) = delete;
  LocalNotifications& operator=(const LocalNotifications&) = delete;

  // Registering an id again updates its settings.
  void RegisterChannel(const NotificationChannel& channel);
  // Replaces a pending notification of the same id. False (nothing kept) when
  // the channel was never registered.
  bool Schedule(const PendingNotification& notification);
  // False when nothing with that id was pending.
  bool Cancel(int id);
  // Delivers everything due at nowUtc (seconds since 1970), oldest first; answers
  // how many were delivered.
  int DeliverDue(int64_t nowUtc);

  const std::vector<NotificationChannel>& Channels() const { return channels_; }
  const std::vector<PendingNotification>& Pending() const { return pending_; }
  const std::vector<PendingNotification>& Delivered() const { return delivered_; }
  // Delivered through the presenter, not only recorded.
  int ShownCount() const { return shown_; }
  const std::string& file() const { return file_; }

  // The pending notifications stored in a file, for tools; throws
  // std::runtime_error naming the file and the field for a damaged file.
  static std::vector<PendingNotification> ReadPending(const std::string& file);

 private:
  void Write() const;

  std::string file_;
  std::unique_ptr<INotificationPresenter> presenter_;
  std::vector<NotificationChannel> channels_;
  std::vector<PendingNotification> pending_;
  std::vector<PendingNotification> delivered_;
  int shown_ = 0;
};

}  // namespace platform

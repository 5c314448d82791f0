/*
 * Chooses at build time how notifications reach the desktop. With ZOLT_HAVE_LIBNOTIFY defined the
 * factory gives a presenter that keeps libnotify initialized for its lifetime; without it the
 * factory gives null, which callers must expect.
 */
#include "platform/notifications/LocalNotifications.h"

#ifdef ZOLT_HAVE_LIBNOTIFY
#include <libnotify/notify.h>
#endif

#include "engine/core/Log.h"

namespace platform {

#ifdef ZOLT_HAVE_LIBNOTIFY
namespace {

// Shows notifications through the desktop's notification service over libnotify.
class LibnotifyPresenter final : public INotificationPresenter {
 public:
  // The result is kept so that the destructor undoes only an initialization that succeeded.
  explicit LibnotifyPresenter(const std::string& appName) : initialized_(notify_init(appName.c_str())) {}
  ~LibnotifyPresenter() override {
    if (initialized_) notify_uninit();
  }

  bool Available() override {
    if (!initialized_) return false;
    // The first answer is kept, so a service that starts later goes unnoticed by this presenter.
    if (!checked_) {
      // Asks the session bus once whether a notification service answers.
      available_ = notify_get_server_info(nullptr, nullptr, nullptr, nullptr);
      checked_ = true;
      if (!available_) engine::Log::Info("LocalNotifications :: no desktop notification service; recording only");
    }
    return available_;
  }

  void Show(const PendingNotification& n) override {
    NotifyNotification* note = notify_notification_new(n.title.c_str(), n.body.c_str(), nullptr);
    if (!note) return;
    // GLib wants this null before the call; on failure it may point to an error that the caller
    // must free.
    GError* error = nullptr;
    if (!notify_notification_show(note, &error)) {
      engine::Log::Warning("LocalNotifications :: showing notification {0} failed: {1}", n.id,
                           error ? error->message : "unknown error");
      if (error) g_error_free(error);
    }
    // Gives up this side's reference whether or not showing worked.
    g_object_unref(G_OBJECT(note));
  }

 private:
  bool initialized_ = false;
  bool checked_ = false;
  bool available_ = false;
};

}  // namespace

std::unique_ptr<INotificationPresenter> MakeDesktopNotificationPresenter(const std::string& appName) {
  return std::make_unique<LibnotifyPresenter>(appName);
}
#else
std::unique_ptr<INotificationPresenter> MakeDesktopNotificationPresenter(const std::string&) { return nullptr; }
#endif

}  // namespace platform

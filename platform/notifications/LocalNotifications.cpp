/*
 * Keeps notification channels, pending notifications and delivered records in memory and mirrors
 * them to one JSON file. The constructor loads that file through checking readers, which turn a
 * bad field into an exception; calls that change the lists finish with Write, which saves the
 * whole state again. A channel has to be registered before Schedule accepts a notification for it.
 * Nothing fires by itself: DeliverDue has to be called with the current time to move due entries
 * from pending to delivered. An empty file name keeps the state in memory only.
 */
#include "platform/notifications/LocalNotifications.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/util/AtomicFile.h"

namespace platform {

namespace {

using nlohmann::json;

// Turns a missing key and a value that will not convert into the same exception type, with the
// file, the place and the field in its text, so that callers handle one kind of failure.
template <typename T>
T Field(const json& j, const char* name, const std::string& file, const char* where) {
  if (!j.is_object() || !j.contains(name)) throw std::runtime_error(file + ": " + where + " has no \"" + name + "\"");
  try {
    return j.at(name).get<T>();
  } catch (const json::exception&) {
    throw std::runtime_error(file + ": " + where + " field \"" + name + "\" has the wrong type");
  }
}

json ToJson(const PendingNotification& n) {
  return {{"id", n.id}, {"channel", n.channelId}, {"title", n.title}, {"body", n.body}, {"fireTimeUtc", n.fireTimeUtc}};
}

// The key names here must match those ToJson writes. Every field is required, so a single missing
// one rejects the whole entry.
PendingNotification NotificationFrom(const json& j, const std::string& file, const char* where) {
  PendingNotification n;
  n.id = Field<int>(j, "id", file, where);
  n.channelId = Field<std::string>(j, "channel", file, where);
  n.title = Field<std::string>(j, "title", file, where);
  n.body = Field<std::string>(j, "body", file, where);
  n.fireTimeUtc = Field<int64_t>(j, "fireTimeUtc", file, where);
  return n;
}

json ToJson(const NotificationChannel& c) {
  return {{"id", c.id},
          {"name", c.name},
          {"description", c.description},
          {"importance", c.importance},
          {"bypassDnd", c.bypassDnd},
          {"showBadge", c.showBadge},
          {"enableLights", c.enableLights},
          {"enableVibration", c.enableVibration},
          {"lockScreenVisibility", c.lockScreenVisibility}};
}

NotificationChannel ChannelFrom(const json& j, const std::string& file) {
  const char* where = "a channel";
  NotificationChannel c;
  c.id = Field<std::string>(j, "id", file, where);
  c.name = Field<std::string>(j, "name", file, where);
  c.description = Field<std::string>(j, "description", file, where);
  c.importance = Field<int>(j, "importance", file, where);
  c.bypassDnd = Field<bool>(j, "bypassDnd", file, where);
  c.showBadge = Field<bool>(j, "showBadge", file, where);
  c.enableLights = Field<bool>(j, "enableLights", file, where);
  c.enableVibration = Field<bool>(j, "enableVibration", file, where);
  c.lockScreenVisibility = Field<int>(j, "lockScreenVisibility", file, where);
  return c;
}

// Parsing runs with exceptions off: bad syntax gives a discarded value, which ends in the same
// error as a valid root of another type, such as [].
json ReadJson(const std::string& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) throw std::runtime_error(file + ": cannot be read");
  std::stringstream ss;
  ss << in.rdbuf();
  json root = json::parse(ss.str(), nullptr, false);
  if (root.is_discarded() || !root.is_object()) throw std::runtime_error(file + ": not a JSON object");
  return root;
}

// An absent key counts as an empty list, while a key holding something other than an array throws.
// The key also serves as the place in Field's messages, for example: pending has no "id".
std::vector<PendingNotification> ListFrom(const json& root, const char* key, const std::string& file) {
  std::vector<PendingNotification> out;
  if (!root.contains(key)) return out;
  if (!root.at(key).is_array()) throw std::runtime_error(file + ": \"" + key + "\" is not a list");
  for (const json& j : root.at(key)) out.push_back(NotificationFrom(j, file, key));
  return out;
}

}  // namespace

LocalNotifications::LocalNotifications(std::string file, std::unique_ptr<INotificationPresenter> presenter)
    : file_(std::move(file)), presenter_(std::move(presenter)) {
  std::error_code ec;
  // An empty name or an absent file is an ordinary empty start and logs nothing. The error_code
  // overload keeps exists from throwing outside the try block.
  if (file_.empty() || !std::filesystem::exists(file_, ec)) return;
  try {
    const json root = ReadJson(file_);
    // All three lists are built in locals and moved into the members only at the end, so a fault
    // in the last list leaves the object empty rather than half loaded.
    std::vector<NotificationChannel> channels;
    if (root.contains("channels")) {
      if (!root.at("channels").is_array()) throw std::runtime_error(file_ + ": \"channels\" is not a list");
      for (const json& j : root.at("channels")) channels.push_back(ChannelFrom(j, file_));
    }
    auto pending = ListFrom(root, "pending", file_);
    auto delivered = ListFrom(root, "delivered", file_);
    channels_ = std::move(channels);
    pending_ = std::move(pending);
    delivered_ = std::move(delivered);
  } catch (const std::exception& e) {
    // Reminders are a convenience: start afresh rather than refuse to run.
    engine::Log::Warning("LocalNotifications :: {0}; starting with no notifications", e.what());
  }
}

LocalNotifications::~LocalNotifications() = default;

void LocalNotifications::RegisterChannel(const NotificationChannel& channel) {
  // A known id is overwritten in place. Notifications refer to a channel only by its id, so those
  // already pending need no change.
  auto it = std::find_if(channels_.begin(), channels_.end(), [&](const auto& c) { return c.id == channel.id; });
  if (it != channels_.end())
    *it = channel;
  else
    channels_.push_back(channel);
  Write();
}

bool LocalNotifications::Schedule(const PendingNotification& notification) {
  // Checked before pending_ is touched: a refused notification leaves an earlier one with the same
  // id in place.
  const bool known = std::any_of(channels_.begin(), channels_.end(),
                                 [&](const auto& c) { return c.id == notification.channelId; });
  if (!known) {
    engine::Log::Warning("LocalNotifications :: channel \"{0}\" is not registered; notification {1} dropped",
                         notification.channelId, notification.id);
    return false;
  }
  // Erasing and appending keeps ids unique and moves a rescheduled entry to the end, which decides
  // its turn among entries with equal fire times.
  std::erase_if(pending_, [&](const auto& n) { return n.id == notification.id; });
  pending_.push_back(notification);
  Write();
  return true;
}

bool LocalNotifications::Cancel(int id) {
  const size_t removed = std::erase_if(pending_, [&](const auto& n) { return n.id == id; });
  if (removed) Write();
  return removed > 0;
}

int LocalNotifications::DeliverDue(int64_t nowUtc) {
  std::vector<PendingNotification> due;
  // The limit is inclusive: an entry for 100 is due when nowUtc is 100. Due entries are copied
  // because the originals are erased below.
  for (const auto& n : pending_)
    if (n.fireTimeUtc <= nowUtc) due.push_back(n);
  if (due.empty()) return 0;
  // The stable sort keeps list order for equal times. With nowUtc 20 and pending times 15, 10, 10,
  // 30, the two tens come first in their list order, then 15, and 30 stays pending.
  std::stable_sort(due.begin(), due.end(), [](const auto& a, const auto& b) { return a.fireTimeUtc < b.fireTimeUtc; });
  // This test must stay the same as the one that filled due, or entries would be lost or delivered
  // twice.
  std::erase_if(pending_, [&](const auto& n) { return n.fireTimeUtc <= nowUtc; });
  // Asked once, so that the whole batch is treated alike. Without a usable presenter the entries
  // still move to delivered and are not tried again; only shown_ stays as it was.
  const bool show = presenter_ && presenter_->Available();
  for (const auto& n : due) {
    if (show) {
      presenter_->Show(n);
      ++shown_;
    }
    delivered_.push_back(n);
  }
  // New records go to the back, so the oldest are trimmed from the front: 18 kept plus 5 new make
  // 23, and the first 3 go. The size check also keeps the end iterator from being moved back past
  // begin.
  if (delivered_.size() > kDeliveredKept)
    delivered_.erase(delivered_.begin(), delivered_.end() - static_cast<std::ptrdiff_t>(kDeliveredKept));
  Write();
  return static_cast<int>(due.size());
}

// Uses no object state and lets the readers' exceptions through, where the constructor catches
// them.
std::vector<PendingNotification> LocalNotifications::ReadPending(const std::string& file) {
  return ListFrom(ReadJson(file), "pending", file);
}

void LocalNotifications::Write() const {
  if (file_.empty()) return;
  json root;
  // Each key starts as an explicit array, so an empty list is written as [].
  root["channels"] = json::array();
  for (const auto& c : channels_) root["channels"].push_back(ToJson(c));
  root["pending"] = json::array();
  for (const auto& n : pending_) root["pending"].push_back(ToJson(n));
  root["delivered"] = json::array();
  for (const auto& n : delivered_) root["delivered"].push_back(ToJson(n));
  std::error_code ec;
  const auto parent = std::filesystem::path(file_).parent_path();
  // The folder's error code is not examined; the write below logs its own failure, and the lists
  // in memory stay as they are.
  if (!parent.empty()) std::filesystem::create_directories(parent, ec);
  std::string error;
  if (!engine::WriteFileAtomically(file_, root.dump(2), &error))
    engine::Log::Warning("LocalNotifications :: cannot write {0}: {1}", file_, error);
}

}  // namespace platform

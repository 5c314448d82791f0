/*
 * Decides whether the running version must or should update, by comparing it with two version
 * lists read from a cloud table. A fetch first consults the stored time of the last check, then
 * races the read against a timer, sorts the returned items into the two lists and stores a new
 * check time unless the version is forced. IsForced and IsRecommended look only at those lists, so
 * both answer false until a fetch has succeeded. Failures end as a logged warning and a false
 * result, not as an exception for the caller.
 */
#include "shell/boot/cloud/ForceUpdateChecker.h"

#include <algorithm>
#include <exception>
#include <optional>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/KorviStd.h"
#include "platform/cloud/CloudError.h"
#include "shell/boot/cloud/UserIdentityManager.h"

namespace zolt {

namespace {

using Items = std::vector<platform::CloudItem>;

// Carries the result from the read to the waiter. It is held by shared_ptr on both sides, so a
// read that ends after the time-out still has somewhere valid to write. Once ReadInto has
// finished, exactly one of the two fields is set.
struct ReadOutcome {
  std::optional<Items> items;
  std::exception_ptr error;
};

// Parameters by value: the frame must own everything while the read runs on,
// also after a time-out has ended the wait for it.
engine::Task<> ReadInto(std::shared_ptr<VersionTableReader> reader, platform::GuestCredentials credentials,
                        std::shared_ptr<ReadOutcome> outcome) {
  std::string table(ForceUpdateChecker::kTable);
  std::string key("status");
  std::vector<std::string> values{std::string("force"), std::string("recommend")};
  try {
    outcome->items = co_await reader->BatchGet(credentials, std::move(table), std::move(key), std::move(values));
  } catch (...) {
    // The exception is stored rather than thrown, so ReadWithTimeout can rethrow it in the
    // caller's context; after a time-out nobody looks at it and a late failure has no effect.
    outcome->error = std::current_exception();
  }
}

engine::Task<> Timer(int ms) { co_await engine::Delay(ms, engine::DelayType::Unscaled); }

// The attribute of that kind; a missing one or one of another kind fails the check.
const platform::CloudAttribute& Attribute(const platform::CloudItem& item, const char* name,
                                          platform::CloudAttribute::Kind kind) {
  auto it = item.find(name);
  if (it == item.end()) throw platform::CloudError(fmt::format("An item has no \"{0}\" attribute", name));
  if (it->second.kind != kind) throw platform::CloudError(fmt::format("The \"{0}\" attribute has the wrong type", name));
  return it->second;
}

bool Contains(const std::vector<std::string>& list, const std::string& v) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

}  // namespace

ForceUpdateChecker::ForceUpdateChecker(std::string currentVersion, std::shared_ptr<VersionTableReader> reader,
                                       int timeoutMs, int cacheHours)
    : _currentVersion(std::move(currentVersion)), _reader(std::move(reader)), _timeout(timeoutMs),
      _cacheHours(cacheHours) {}

bool ForceUpdateChecker::IsForced() const { return Contains(ForceUpdateList, _currentVersion); }
bool ForceUpdateChecker::IsRecommended() const { return Contains(UpdateRecommendedList, _currentVersion); }

bool ForceUpdateChecker::CheckIsCached() const {
  if (!engine::Settings::HasKey(kLastCheckKey)) return false;
  try {
    const Korvi::DateTime last = Korvi::KorviStd::ParseDateTime(engine::Settings::GetString(kLastCheckKey));
    // With the default of 12 hours, a check made 11.5 hours ago still counts, while one made
    // exactly 12 hours ago is due again.
    return (Korvi::KorviStd::UtcNow() - last).TotalHours() < _cacheHours;
  } catch (const std::exception& e) {
    // An unreadable time must not stop the boot: the check is simply due.
    engine::Log::Warning("Stored update check time is unreadable, checking now: {0}", e.what());
    return false;
  }
}

engine::Task<Items> ForceUpdateChecker::ReadWithTimeout() {
  platform::GuestCredentials* credentials = UserIdentityManager::Credentials();
  // Initialize leaves no credentials when the pool id is malformed; the read then fails here
  // before any request is made.
  if (!credentials) throw platform::CloudError("The cloud identity is not initialized");
  auto outcome = std::make_shared<ReadOutcome>();
  // The result is the position of the task that finished first: 0 for the read, 1 for the timer.
  // The credentials are copied into the read's frame, so replacing or resetting them meanwhile
  // does not affect it.
  const int first = co_await engine::WhenAny(ReadInto(_reader, *credentials, outcome), Timer(_timeout));
  if (first != 0) throw platform::CloudError(fmt::format("The request timed out after {0} ms", _timeout), true);
  if (outcome->error) std::rethrow_exception(outcome->error);
  // Reached only when the read finished first and without an error, so items holds a value.
  co_return std::move(*outcome->items);
}

engine::Task<bool> ForceUpdateChecker::FetchForceUpdateData() {
  if (CheckIsCached()) {
    engine::Log::Info("Force Update Check result Cached. Skip this.");
    // False also means skipped: the lists stay as they were, and the caller must not take them as
    // a fresh answer.
    co_return false;
  }
  std::string failure;
  try {
    engine::Log::Info("{0:.3f} :: Setting up the database client", engine::Time::time());
    engine::Log::Info("{0:.3f} :: Send version check request", engine::Time::time());
    const Items items = co_await ReadWithTimeout();
    std::vector<std::string> force;
    std::vector<std::string> recommend;
    // The order of the items does not matter. A missing status leaves its list empty, a repeated
    // one replaces the earlier list, and an unknown one is ignored, but an item without a text
    // status fails the whole check.
    for (const platform::CloudItem& item : items) {
      using Kind = platform::CloudAttribute::Kind;
      const std::string& status = Attribute(item, "status", Kind::String).text;
      if (status == "force")
        force = Attribute(item, "versions", Kind::StringSet).set;
      else if (status == "recommend")
        recommend = Attribute(item, "versions", Kind::StringSet).set;
    }
    // The members change only after every item has been read, so a malformed answer leaves the
    // previous lists whole. This must also come before the IsForced call below, which searches the
    // new list.
    ForceUpdateList = std::move(force);
    UpdateRecommendedList = std::move(recommend);
    // A forced answer is not cached: a relaunch within the cache time must meet it
    // again instead of skipping the check.
    if (!IsForced()) engine::Settings::SetString(kLastCheckKey, Korvi::KorviStd::UtcNowAsString());
    engine::Log::Info("Update check completed");
    co_return true;
  } catch (const std::exception& e) {
    failure = e.what();
  } catch (...) {
    failure = "the request was dropped";
  }
  engine::Log::Warning("Update check failed! {0}", failure);
  co_return false;
}

}  // namespace zolt

/*
 * Supplies tuned integers from the remote config service, backed by a built-in table. Fetch sets
 * the defaults, tries the download, activates what the service has and then reports the tested
 * values to analytics. GetIntValue reads the service directly and turns to the table only when a
 * value can't be read as an integer.
 */
#include "core/records/RemoteConfigFetcher.h"

#include <fmt/format.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <utility>

#include "engine/core/Log.h"
#include "platform/analytics/AdvertisingId.h"
#include "platform/analytics/Analytics.h"
#include "platform/remoteconfig/InstallMode.h"
#include "platform/remoteconfig/RemoteConfig.h"
#include "platform/remoteconfig/RemoteConfigErrors.h"

namespace zolt {

namespace {

// One built-in rule value with its upper bound; entries that name no bound get the 32-bit maximum.
struct Default {
  const char* key;
  int value;
  // What a remote value may be: counts, prices, flags and ids are never negative.
  int max = std::numeric_limits<int32_t>::max();
};

// In the order they are set.
constexpr Default kDefaults[] = {
    {"revive_percent", 50, 100}, {"use_reroll", 1},        {"interstitial_time", 30}, {"reroll_price", 400},
    {"revive", 1},               {"interstitial_from", 2}, {"default_skin", 0},       {"use_coin_block", 1},
};

// A key outside the table gives 0.
int32_t BuiltInDefault(const std::string& key) {
  for (const auto& d : kDefaults)
    if (key == d.key) return d.value;
  return 0;
}

}  // namespace

const std::vector<std::string>& RemoteConfigFetcher::ABTestKeys() {
  static const std::vector<std::string> keys = {"interstitial_from", "reroll_price", "use_coin_block"};
  return keys;
}

void RemoteConfigFetcher::SetDefaults() {
  std::vector<platform::RemoteConfig::IntDefault> defaults;
  // The third field is the lower bound, so with the table's limits revive_percent ranges from 0 to
  // 100.
  for (const auto& d : kDefaults) defaults.push_back({d.key, d.value, 0, d.max});
  platform::RemoteConfig::Instance().SetDefaults(defaults);
}

int32_t RemoteConfigFetcher::GetIntValue(const std::string& key) {
  try {
    return static_cast<int32_t>(platform::RemoteConfig::Instance().GetValue(key).LongValue());
  } catch (const platform::FormatException&) {
    // A mistyped remote value must not stop the game.
    engine::Log::Warning("Remote config value of {0} is not an integer; the default is used.", key);
    return BuiltInDefault(key);
  }
}

// An entry matches as a prefix of the id, and only if it has at least five characters: "abcde"
// matches "abcdef", while "abcd" matches nothing.
bool RemoteConfigFetcher::IdContainedIn(const std::string& id, const std::vector<std::string>& list) {
  return std::any_of(list.begin(), list.end(),
                     [&id](const std::string& e) { return e.size() > 4 && id.compare(0, e.size(), e) == 0; });
}

engine::Task<> RemoteConfigFetcher::Fetch() {
  auto& service = platform::RemoteConfig::Instance();
  // Applies to installs that don't come from the store, and is set before the fetch starts.
  if (platform::AppInstall::Mode() != platform::InstallMode::Store) service.SetDeveloperMode(true);
  SetDefaults();
  bool failed = false;
  try {
    // Only the service's own exception is absorbed here; another error would leave the coroutine
    // and skip activation and reporting.
    co_await service.FetchAsync(kCacheExpirationMinutes);
  } catch (const platform::RemoteConfigException&) {
    failed = true;
  }
  if (failed) engine::Log::Warning("Remote config fetching threw exception. Maybe configuration was already cached.");
  // Runs after a failed fetch too, so values from an earlier download can still be put to use.
  service.Activate();
  engine::Log::Info("Remote config fetched.");
  HandleABTestValues();
}

void RemoteConfigFetcher::HandleABTestValues() {
  const auto& abKeys = ABTestKeys();
  // Shared with the advertising id callback below, which may run after this method has returned.
  auto parameters = std::make_shared<std::vector<platform::AnalyticsParameter>>();
  // One place more than the tested keys, for the advertising id.
  parameters->reserve(abKeys.size() + 1);
  auto& service = platform::RemoteConfig::Instance();
  for (const std::string& key : service.Keys()) {
    // The service may hold many keys; those outside the tested list are not reported.
    if (std::find(abKeys.begin(), abKeys.end(), key) == abKeys.end()) continue;
    const platform::ConfigValue value = service.GetValue(key);
    std::optional<platform::AnalyticsParameter> parameter;
    std::string text;
    // The readings are tried in the order integer, string, boolean, floating point, and the first
    // that succeeds decides the parameter's type. The user property needs text, so each branch
    // also fills that.
    try {
      const int64_t v = value.LongValue();
      parameter.emplace(key, v);
      text = std::to_string(v);
    } catch (const platform::FormatException&) {
      try {
        parameter.emplace(key, value.StringValue());
        text = value.StringValue();
      } catch (const platform::FormatException&) {
        try {
          text = value.BooleanValue() ? "True" : "False";
          parameter.emplace(key, text);
        } catch (...) {
          const double d = value.DoubleValue();
          parameter.emplace(key, d);
          // Only the text is rounded, 2.5 becoming "2.50"; the parameter keeps the full number.
          text = fmt::format("{:.2f}", d);
        }
      }
    }
    parameters->push_back(std::move(*parameter));
    platform::Analytics::SetUserProperty(key, text);
  }
  platform::AdvertisingId::RequestAdvertisingIdentifierAsync(
      [parameters](const std::string& advertisingId, bool trackingEnabled, const std::string&) {
        // With tracking disabled the entry is still added, but empty. The event is logged here
        // because it needs this last parameter.
        parameters->emplace_back("adid", trackingEnabled ? advertisingId : std::string());
        platform::Analytics::LogEvent("abtest", *parameters);
      });
}

}  // namespace zolt

/*
 * Layers configuration values read from a JSON file over defaults set in code. FetchAsync puts the
 * file's values in a waiting set, Activate checks that set and makes it the active one, and
 * GetValue looks in the active values before the defaults. A fetched value therefore stays
 * invisible until Activate runs, and the integer ranges that apply are those in place at that
 * moment.
 */
#include "platform/remoteconfig/RemoteConfig.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/remoteconfig/RemoteConfigErrors.h"

namespace platform {

namespace {

// The log gets the path and the fault, the caller only a general message. Being noreturn, it lets
// ReadValues go on after its catch block as if parsing had succeeded.
[[noreturn]] void Malformed(const std::string& path, const std::string& fault) {
  engine::Log::Warning("Remote config file {0} is damaged ({1}); the defaults are used.", path, fault);
  throw RemoteConfigException("remote configuration answer is malformed");
}

std::map<std::string, ConfigValue> ReadValues(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RemoteConfigException("remote configuration unreachable");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc;
  try {
    doc = nlohmann::json::parse(text.str());
  } catch (const nlohmann::json::exception& e) {
    Malformed(path, e.what());
  }
  if (!doc.is_object()) Malformed(path, std::string("the file is a JSON ") + doc.type_name() + ", not an object");
  std::map<std::string, ConfigValue> values;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    // Scalars are stored as text, since ConfigValue converts on reading: 5 becomes "5", while 5.0
    // becomes "5.0", which LongValue refuses.
    if (v.is_string())
      values[it.key()] = ConfigValue(v.get<std::string>());
    else if (v.is_boolean())
      values[it.key()] = ConfigValue(v.get<bool>() ? "true" : "false");
    else if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float())
      values[it.key()] = ConfigValue(v.dump());
    else
      // Objects, arrays and nulls are no configuration values; the service drops them.
      engine::Log::Warning("Remote config value {0} in {1} is {2}, no value; dropped.", it.key(), path,
                           v.type_name());
  }
  return values;
}

}  // namespace

RemoteConfig& RemoteConfig::Instance() {
  static RemoteConfig instance;
  return instance;
}

void RemoteConfig::SetDefaults(const std::vector<std::pair<std::string, ConfigValue>>& defaults) {
  defaults_.clear();
  // The ranges go too, so after this overload no key is range-checked.
  intRanges_.clear();
  for (const auto& [k, v] : defaults) defaults_[k] = v;
}

void RemoteConfig::SetDefaults(const std::vector<IntDefault>& defaults) {
  defaults_.clear();
  intRanges_.clear();
  for (const IntDefault& d : defaults) {
    defaults_[d.key] = ConfigValue(std::to_string(d.value));
    intRanges_[d.key] = {d.min, d.max};
  }
}

std::string RemoteConfig::SourceFile() const {
  if (!sourceFile_.empty()) return sourceFile_;
  const std::string& dir = engine::Application::persistentDataPath();
  if (dir.empty()) return {};
  return (std::filesystem::path(dir) / "remote_config.json").string();
}

engine::Task<> RemoteConfig::FetchAsync(int cacheExpirationMinutes) {
  lastCacheExpiration_ = cacheExpirationMinutes;
  const std::string path = SourceFile();
  if (path.empty()) throw RemoteConfigException("remote configuration unreachable");
  // ReadValues throws before the assignment happens, so a failed fetch leaves an earlier waiting
  // set untouched.
  fetched_ = ReadValues(path);
  co_return;
}

bool RemoteConfig::Activate() {
  // No set at all differs from an empty one: a fetched {} is activated and clears the active
  // values.
  if (!fetched_) return false;
  // The iterator is moved by hand in each branch, because erase already returns the next element.
  for (auto it = fetched_->begin(); it != fetched_->end();) {
    auto range = intRanges_.find(it->first);
    if (range == intRanges_.end()) {
      ++it;
      continue;
    }
    const auto [min, max] = range->second;
    std::string fault;
    try {
      const int64_t v = it->second.LongValue();
      // Both bounds are allowed: with 1 to 10, 10 stays and 11 is dropped. An empty text reads as
      // 0, so that range drops it as well.
      if (v < min || v > max) fault = fmt::format("is out of the range {0} to {1}", min, max);
    } catch (const FormatException&) {
      fault = "is not an integer";
    }
    if (fault.empty()) {
      ++it;
      continue;
    }
    // Logged before the erase, which invalidates the iterator. Ranges and defaults are filled
    // together, so the default looked up here exists.
    engine::Log::Warning("Remote config value {0} = \"{1}\" {2}; its default {3} is used.", it->first,
                         it->second.StringValue(), fault, defaults_[it->first].StringValue());
    it = fetched_->erase(it);
  }
  // The set replaces the active values instead of merging, so a key missing from the latest fetch
  // falls back to its default. The reset is needed because a moved-from optional still holds a
  // value, and a second Activate would succeed again.
  active_ = std::move(*fetched_);
  fetched_.reset();
  return true;
}

ConfigValue RemoteConfig::GetValue(const std::string& key) const {
  if (auto it = active_.find(key); it != active_.end()) return it->second;
  if (auto it = defaults_.find(key); it != defaults_.end()) return it->second;
  return {};
}

std::vector<std::string> RemoteConfig::Keys() const {
  // The map serves as a sorted set, so a key found in both layers is listed once.
  std::map<std::string, bool> all;
  for (const auto& [k, v] : defaults_) all[k] = true;
  for (const auto& [k, v] : active_) all[k] = true;
  std::vector<std::string> keys;
  keys.reserve(all.size());
  for (const auto& [k, v] : all) keys.push_back(k);
  return keys;
}

// Assigns in place, so references from Instance stay valid. The source file and the last cache
// expiration are reset as well.
void RemoteConfig::ResetForTests() { *this = RemoteConfig(); }

}  // namespace platform

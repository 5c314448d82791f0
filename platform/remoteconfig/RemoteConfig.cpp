#include "platform/remoteconfig/RemoteConfig.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/Application.h"
#include "platform/remoteconfig/RemoteConfigErrors.h"

namespace platform {

namespace {

std::map<std::string, ConfigValue> ReadValues(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw RemoteConfigException("remote configuration unreachable");
  std::stringstream text;
  text << in.rdbuf();
  nlohmann::json doc = nlohmann::json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) throw RemoteConfigException("remote configuration answer is malformed");
  std::map<std::string, ConfigValue> values;
  for (auto it = doc.begin(); it != doc.end(); ++it) {
    const auto& v = it.value();
    if (v.is_string())
      values[it.key()] = ConfigValue(v.get<std::string>());
    else if (v.is_boolean())
      values[it.key()] = ConfigValue(v.get<bool>() ? "true" : "false");
    else if (v.is_number_integer() || v.is_number_unsigned() || v.is_number_float())
      values[it.key()] = ConfigValue(v.dump());
    // Objects, arrays and nulls are no configuration values; the service drops them.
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
  for (const auto& [k, v] : defaults) defaults_[k] = v;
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
  fetched_ = ReadValues(path);
  co_return;
}

bool RemoteConfig::Activate() {
  if (!fetched_) return false;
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
  std::map<std::string, bool> all;
  for (const auto& [k, v] : defaults_) all[k] = true;
  for (const auto& [k, v] : active_) all[k] = true;
  std::vector<std::string> keys;
  keys.reserve(all.size());
  for (const auto& [k, v] : all) keys.push_back(k);
  return keys;
}

void RemoteConfig::ResetForTests() { *this = RemoteConfig(); }

}  // namespace platform

#include "engine/settings/SettingsStore.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace fs = std::filesystem;

SettingsStore::SettingsStore(std::string filePath) : path_(std::move(filePath)) {
  Load();
  if (!path_.empty()) writer_ = std::make_unique<SettingsWriter>(path_);
}

SettingsStore::~SettingsStore() = default;

void SettingsStore::Load() {
  if (path_.empty()) return;
  std::error_code ec;
  if (!fs::exists(path_, ec)) return;
  std::ifstream in(path_, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  if (!in.good() && !in.eof()) {
    Log::Warning("Settings file {0} could not be read; starting empty.", path_);
    return;
  }
  try {
    auto j = nlohmann::json::parse(ss.str());
    if (!j.is_object()) throw std::runtime_error("not an object");
    SettingsSnapshot loaded;
    for (auto& [k, v] : j.items()) {
      if (!v.is_object() || !v.contains("t") || !v.contains("v")) throw std::runtime_error("bad entry " + k);
      const std::string t = v["t"].get<std::string>();
      if (t == "i") loaded[k] = v["v"].get<int>();
      else if (t == "f") loaded[k] = v["v"].get<float>();
      else if (t == "s") loaded[k] = v["v"].get<std::string>();
      else throw std::runtime_error("bad kind for " + k);
    }
    values_ = std::move(loaded);
  } catch (const std::exception& e) {
    Log::Warning("Settings file {0} is damaged ({1}); starting empty.", path_, e.what());
    values_.clear();
  }
}

int SettingsStore::GetInt(const std::string& key, int d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<int>(&it->second)) return *v;
  return d;
}

float SettingsStore::GetFloat(const std::string& key, float d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<float>(&it->second)) return *v;
  return d;
}

std::string SettingsStore::GetString(const std::string& key, const std::string& d) const {
  auto it = values_.find(key);
  if (it == values_.end()) return d;
  if (auto* v = std::get_if<std::string>(&it->second)) return *v;
  return d;
}

void SettingsStore::SetInt(const std::string& key, int value) {
  values_[key] = value;
  dirty_ = true;
}
void SettingsStore::SetFloat(const std::string& key, float value) {
  values_[key] = value;
  dirty_ = true;
}
void SettingsStore::SetString(const std::string& key, const std::string& value) {
  values_[key] = value;
  dirty_ = true;
}
bool SettingsStore::HasKey(const std::string& key) const { return values_.count(key) > 0; }
void SettingsStore::DeleteKey(const std::string& key) {
  if (values_.erase(key)) dirty_ = true;
}
void SettingsStore::DeleteAll() {
  values_.clear();
  dirty_ = true;
}

void SettingsStore::Save() {
  if (stopped_ || !dirty()) return;
  dirty_ = false;
  if (writer_) writer_->Submit(values_);
}

bool SettingsStore::Flush() {
  Save();
  const bool ok = writer_ ? writer_->Wait() : true;
  Log::DeliverPosted();
  return ok;
}

bool SettingsStore::dirty() const { return dirty_ || (writer_ && writer_->Failed()); }

SettingsStore& Settings::Store() {
  Engine* e = Engine::Current();
  if (!e) throw std::logic_error("no engine is running");
  return e->settings();
}

}  // namespace engine

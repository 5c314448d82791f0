/*
 * Tracks the stored and the running app version and tells whether a given version lies between
 * them. CheckVersion fills the two static fields and must run before CheckVersionPassed.
 * Comparison splits versions at the dots and orders them part by part without parsing numbers.
 */
#include "framework/time/VersionManager.h"

#include <cctype>
#include <stdexcept>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "engine/settings/SettingsStore.h"

namespace Korvi {

std::optional<std::string> VersionManager::currentVersion_;
std::optional<std::string> VersionManager::lastVersion_;

namespace {
// The parts are views into s, so its text must outlive them. An empty text yields one empty part.
std::vector<std::string_view> SplitDots(std::string_view s) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  while (true) {
    size_t dot = s.find('.', start);
    parts.push_back(s.substr(start, dot == std::string_view::npos ? std::string_view::npos : dot - start));
    if (dot == std::string_view::npos) break;
    start = dot + 1;
  }
  return parts;
}
}  // namespace

void VersionManager::CheckVersion() { CheckVersion(engine::Application::version()); }

void VersionManager::CheckVersion(const std::string& runningVersion) {
  const std::string key(KEY_VERSION);
  // Read before the write below, or the last version would equal the running one. A fresh install
  // falls back to the running version, so no version counts as passed. A second call in the same
  // run reads back what the first stored.
  lastVersion_ = engine::Settings::GetString(key, runningVersion);
  currentVersion_ = runningVersion;
  engine::Settings::SetString(key, runningVersion);
  engine::Log::Info("Version Checked :: Current - " + *currentVersion_ + ", Last - " + *lastVersion_);
}

bool VersionManager::CheckVersionPassed(std::string_view v) {
  if (!currentVersion_ || !lastVersion_) throw std::logic_error("VersionManager::CheckVersion has not run");
  // With last 1.1.0 and current 1.3.0, 1.2.0 and 1.3.0 pass, but 1.1.0 does not.
  return CompareVersion(v, *lastVersion_) > 0 && CompareVersion(v, *currentVersion_) <= 0;
}

int VersionManager::CompareVersion(std::string_view a, std::string_view b) {
  auto pa = SplitDots(a);
  auto pb = SplitDots(b);
  int result = 0;
  for (size_t i = 0; i < 3; ++i) {
    result = CompareString(i < pa.size() ? pa[i] : std::string_view(), i < pb.size() ? pb[i] : std::string_view());
    if (result != 0) return result;
  }
  return result;
}

int VersionManager::CompareString(std::string_view a, std::string_view b) {
  // The longer part wins, which orders numbers without leading zeros correctly: "10" is above "9".
  if (a.size() != b.size()) return a.size() > b.size() ? 1 : -1;
  // Culture order for the ASCII the versions use: letters ignore case first, then
  // lower case sorts before upper case; digits order as digits.
  int tie = 0;
  for (size_t i = 0; i < a.size(); ++i) {
    unsigned char ca = static_cast<unsigned char>(a[i]), cb = static_cast<unsigned char>(b[i]);
    int la = std::tolower(ca), lb = std::tolower(cb);
    if (la != lb) return la < lb ? -1 : 1;
    // Only the first case difference is kept, and a later differing letter still overrules it.
    if (tie == 0 && ca != cb) tie = std::islower(ca) ? -1 : 1;
  }
  return tie;
}

}  // namespace Korvi

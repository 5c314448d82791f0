/*
 * Keeps the platform, installer name and language that the app sees as its device, in one
 * process-wide State without a lock. The setters override the defaults and Reset restores them
 * all.
 */
#include "platform/device/DeviceInfo.h"

#include <memory>

namespace platform {

namespace {

struct State {
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string installer;
  // Null until a language is set or first asked for.
  std::unique_ptr<SystemLanguage> language;
};

State& S() {
  static State s;
  return s;
}

}  // namespace

RuntimePlatform DeviceInfo::Platform() { return S().platform; }
void DeviceInfo::SetPlatform(RuntimePlatform platform) { S().platform = platform; }

// Folds only ASCII letters, so the process locale has no effect: "iOS" becomes "ios" and gives
// IPhonePlayer. "linux" is accepted as another word for "desktop".
std::optional<RuntimePlatform> DeviceInfo::ParsePlatform(std::string_view name) {
  std::string lower(name);
  for (char& c : lower)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  if (lower == "android") return RuntimePlatform::Android;
  if (lower == "ios") return RuntimePlatform::IPhonePlayer;
  if (lower == "desktop" || lower == "linux") return RuntimePlatform::LinuxPlayer;
  return std::nullopt;
}

const char* DeviceInfo::PlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android: return "Android";
    case RuntimePlatform::IPhonePlayer: return "IPhonePlayer";
    case RuntimePlatform::LinuxPlayer: return "LinuxPlayer";
  }
  return "Android";
}

const std::string& DeviceInfo::InstallerName() { return S().installer; }
void DeviceInfo::SetInstallerName(std::string name) { S().installer = std::move(name); }

// Creates the environment-backed language on first use and keeps it. The reference dies with the
// next SetLanguage or Reset, so callers should not hold on to it.
const SystemLanguage& DeviceInfo::Language() {
  auto& s = S();
  if (!s.language) s.language = std::make_unique<SystemLanguage>(SystemLanguage::FromEnvironment());
  return *s.language;
}

void DeviceInfo::SetLanguage(SystemLanguage language) {
  S().language = std::make_unique<SystemLanguage>(std::move(language));
}

void DeviceInfo::Reset() { S() = State{}; }

}  // namespace platform

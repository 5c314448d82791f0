#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "platform/device/SystemLanguage.h"

namespace platform {

enum class RuntimePlatform { Android, IPhonePlayer, LinuxPlayer };

// What the operating system tells about the device. The stand-in says Android by
// default, so that the code kept for phones runs on the desktop and in tests; an
// option can name another platform.
class DeviceInfo {
 public:
  static RuntimePlatform Platform();
  static void SetPlatform(RuntimePlatform platform);
  // "android", "ios", "desktop" (any case); nothing for another text.
  static std::optional<RuntimePlatform> ParsePlatform(std::string_view name);
  static const char* PlatformName(RuntimePlatform platform);

  // The package that installed the app; empty when unknown (a local build).
  static const std::string& InstallerName();
  static void SetInstallerName(std::string name);

  // The system language (the process environment unless set).
  static const SystemLanguage& Language();
  static void SetLanguage(SystemLanguage language);

  static void Reset();
};

}  // namespace platform

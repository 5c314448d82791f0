#pragma once
#include <optional>
#include <string>
#include <string_view>

namespace Korvi {

// Which app version ran at the previous launch, so one-time migrations run once.
class VersionManager {
 public:
  static constexpr std::string_view KEY_VERSION = "game_version";

  // Empty until CheckVersion has run.
  static const std::optional<std::string>& CurrentVersion() { return currentVersion_; }
  static const std::optional<std::string>& LastVersion() { return lastVersion_; }

  // Boot step: remembers the stored version as the last one and stores the running
  // app's version (engine::Application::version()) at once.
  static void CheckVersion();
  // The same with the running version given (the boot path passes the build's).
  static void CheckVersion(const std::string& runningVersion);
  // True only on the first launch at or after version v. Throws std::logic_error
  // before CheckVersion.
  static bool CheckVersionPassed(std::string_view v);
  // Compares the first three dot-separated parts as texts; a missing part counts
  // as an empty text, so "1.2" is below "1.2.0".
  static int CompareVersion(std::string_view a, std::string_view b);

 private:
  static int CompareString(std::string_view a, std::string_view b);
  static std::optional<std::string> currentVersion_;
  static std::optional<std::string> lastVersion_;
};

}  // namespace Korvi

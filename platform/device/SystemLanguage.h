#pragma once
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The device's system language as a lower-case ISO 639 code ("en", "ko", "de"),
// read from the locale environment the way the C library picks the message
// language: LC_ALL, else LC_MESSAGES, else LANG names the locale; when that locale
// is a real one (not "C" or "POSIX"), the first entry of LANGUAGE's colon list comes
// before it. No locale at all, or "C"/"POSIX", means English.
class SystemLanguage {
 public:
  // Answers an environment variable, or nothing when it is unset.
  using Lookup = std::function<std::optional<std::string>(const char* name)>;

  explicit SystemLanguage(Lookup lookup) : lookup_(std::move(lookup)) {}
  // The process environment.
  static SystemLanguage FromEnvironment();
  // A fixed language, as a code or a locale name ("ko", "ko_KR.UTF-8"): the --lang
  // option and tests.
  static SystemLanguage Fixed(std::string localeName);

  std::string Code() const;
  bool IsKorean() const { return Code() == "ko"; }

  // "ko_KR.UTF-8@euro" -> "ko"; "C", "POSIX", empty or not a language -> "en".
  static std::string CodeOfLocaleName(std::string_view name);

 private:
  Lookup lookup_;
};

}  // namespace platform

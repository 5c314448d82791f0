#pragma once
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/device/SystemLanguage.h"
#include "shell_base/boot/loader/Loader.h"

namespace engine {
class Localization;
}

namespace zolt {

// The locale list is shorter than the device's language needs.
class LocaleListTooShort : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The boot step that picks the locale: once the texts are loaded, a Korean device
// gets the second locale of the list (Korean stands second), any other the first.
class LocalizationLoader : public Loader {
 public:
  LocalizationLoader(engine::Localization& localization, platform::SystemLanguage systemLanguage)
      : localization_(localization), systemLanguage_(std::move(systemLanguage)) {}

  engine::Task<> LoadSelf() override;

  // The locale the rule picks from the list; throws LocaleListTooShort when the list
  // lacks it (two entries for a Korean device, one otherwise).
  static std::string ChooseLocale(const std::vector<std::string>& available, const std::string& systemLanguage);

 private:
  engine::Localization& localization_;
  platform::SystemLanguage systemLanguage_;
};

}  // namespace zolt

/*
 * Waits until localization is initialized, then selects the locale that ChooseLocale picks by the
 * device's language code.
 */
#include "shell/boot/LocalizationLoader.h"

#include <fmt/format.h>

#include "engine/text/Localization.h"

namespace zolt {

std::string LocalizationLoader::ChooseLocale(const std::vector<std::string>& available,
                                             const std::string& systemLanguage) {
  const bool korean = systemLanguage == "ko";
  const size_t index = korean ? 1 : 0;
  // A one-entry list serves "en" (index 0) but throws for "ko", where size 1 <= index 1. Only the
  // exact code "ko" counts as Korean; "ko-KR" would take the first entry.
  if (available.size() <= index)
    throw LocaleListTooShort(fmt::format("LocalizationLoader :: the locale list has {0} entries; {1} needs {2}",
                                         available.size(), korean ? "a Korean device" : "a device", index + 1));
  return available[index];
}

engine::Task<> LocalizationLoader::LoadSelf() {
  co_await localization_.Initialization();
  localization_.SelectLocale(ChooseLocale(localization_.AvailableLocales(), systemLanguage_.Code()));
}

}  // namespace zolt

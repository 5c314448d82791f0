/*
 * Loads the text tables first, because the locale is chosen among those they offer, and then
 * selects one for the language from --lang or, when that is empty, from the environment.
 */
#include "app/LocaleSetup.h"

#include "engine/core/Engine.h"
#include "engine/core/Log.h"
#include "engine/text/Localization.h"
#include "platform/device/SystemLanguage.h"
#include "shell/boot/LocalizationLoader.h"

namespace app {

void SetUpLocale(engine::Engine& engine, const Options& options) {
  auto& localization = engine.Extension<engine::Localization>();
  localization.Load();
  const platform::SystemLanguage language = options.lang.empty() ? platform::SystemLanguage::FromEnvironment()
                                                                 : platform::SystemLanguage::Fixed(options.lang);
  // The wanted language can differ from the locale that gets picked, so both are logged.
  const std::string code = language.Code();
  localization.SelectLocale(zolt::LocalizationLoader::ChooseLocale(localization.AvailableLocales(), code));
  engine::Log::Info("Locale :: {0} (language {1})", localization.SelectedLocale(), code);
}

}  // namespace app

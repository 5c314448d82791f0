#pragma once
#include <functional>
#include <map>
#include <set>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/async/CompletionSource.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/text/StringTable.h"
#include "engine/text/TextFormat.h"

namespace engine {

class Engine;

// The game's localized texts: one string table per locale, the list of locales in
// their order, and the locale selected. An engine extension:
// engine.Extension<Localization>(), or Localization::Current() from game code.
//
// Content: <folder>/locales.json lists the locale codes ({"locales": ["en", "ko"]});
// <folder>/<code>.json holds each table. Every table has the keys of the first one,
// so a text missing from a translation is caught when the game loads, not on screen.
// A key that no table has answers itself, with one warning per key.
class Localization {
 public:
  static constexpr const char* kFolder = "locales";

  explicit Localization(Engine& engine);
  Localization(const Localization&) = delete;
  Localization& operator=(const Localization&) = delete;

  // The extension of the running engine, or null when no engine runs.
  static Localization* Current();

  // Reads the list and every table under the content folder (ContentLoader), selects
  // the first locale and completes the initialisation. Throws ContentError naming
  // the file and the key; a failed load changes nothing.
  void Load(const std::string& folder = kFolder);
  // The same from tables already read (tests): codes in order with their tables.
  void Load(std::vector<std::pair<std::string, StringTable>> tables);

  // Completes once a load has succeeded.
  Task<> Initialization();
  bool IsInitialized() const { return initialized_.IsCompleted(); }

  const std::vector<std::string>& AvailableLocales() const { return codes_; }
  // Empty until a load.
  const std::string& SelectedLocale() const { return selected_; }
  // Selects a listed locale and raises LocaleChanged when it is a change; an unlisted
  // code throws std::invalid_argument.
  void SelectLocale(const std::string& code);
  // Raised with the new locale's code after the selection changed.
  [[nodiscard]] Subscription OnLocaleChanged(std::function<void(const std::string&)> handler) {
    return localeChanged_.Subscribe(std::move(handler));
  }

  bool Has(const std::string& key) const;
  // The text of the key in the selected locale as written (fields and doubled braces
  // untouched), or the key itself (with a warning) when no table has it.
  std::string Get(const std::string& key) const;
  // The text with its "{N}" fields filled in. A key that is missing, or whose fields
  // do not fit the arguments, answers the key or the raw text with a warning.
  std::string Format(const std::string& key, const std::vector<TextArg>& args) const;
  template <typename A0, typename... A>
    requires(!std::is_same_v<std::decay_t<A0>, std::vector<TextArg>>)
  std::string Format(const std::string& key, A0&& first, A&&... rest) const {
    return Format(key, MakeTextArgs(std::forward<A0>(first), std::forward<A>(rest)...));
  }

 private:
  void Install(std::vector<std::pair<std::string, StringTable>> tables, const std::vector<std::string>& names);
  const StringTable::Entry* Find(const std::string& key) const;
  void WarnOnce(const std::string& key, const std::string& line) const;

  std::vector<std::string> codes_;
  std::map<std::string, StringTable> tables_;
  const StringTable* current_ = nullptr;
  std::string selected_;
  Event<const std::string&> localeChanged_;
  CompletionSource<> initialized_;
  mutable std::set<std::string> warned_;
};

}  // namespace engine

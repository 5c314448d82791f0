/*
 * Derives a language code from locale variables obtained through a replaceable lookup. Code
 * chooses the variable and CodeOfLocaleName reduces its value to a code, with English as the
 * fallback. Nothing is cached, so each Code call asks the lookup again.
 */
#include "platform/device/SystemLanguage.h"

#include <cstdlib>

namespace platform {

namespace {

constexpr const char* kEnglish = "en";

// Treats a variable set to empty text as unset, so the search moves on to the next one.
std::optional<std::string> NonEmpty(const SystemLanguage::Lookup& lookup, const char* name) {
  auto v = lookup(name);
  if (v && v->empty()) return std::nullopt;
  return v;
}

bool IsCLocale(std::string_view name) {
  // "C.UTF-8" is the C locale too: it selects no language.
  std::string_view base = name.substr(0, name.find_first_of(".@"));
  return base == "C" || base == "POSIX";
}

}  // namespace

SystemLanguage SystemLanguage::FromEnvironment() {
  return SystemLanguage([](const char* name) -> std::optional<std::string> {
    const char* v = std::getenv(name);
    if (!v) return std::nullopt;
    return std::string(v);
  });
}

SystemLanguage SystemLanguage::Fixed(std::string localeName) {
  return SystemLanguage([name = std::move(localeName)](const char* var) -> std::optional<std::string> {
    // Answering only LC_ALL is enough: it is asked first, and LANGUAGE stays unset, so nothing can
    // override the name.
    if (std::string_view(var) == "LC_ALL") return name;
    return std::nullopt;
  });
}

std::string SystemLanguage::CodeOfLocaleName(std::string_view name) {
  if (name.empty() || IsCLocale(name)) return kEnglish;
  std::string_view lang = name.substr(0, name.find_first_of("_-.@"));
  // Only two or three letters pass: "pt-BR" gives "pt", while "english" has seven and falls back
  // to "en".
  if (lang.size() < 2 || lang.size() > 3) return kEnglish;
  std::string code;
  for (char c : lang) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    if (c < 'a' || c > 'z') return kEnglish;
    code += c;
  }
  return code;
}

std::string SystemLanguage::Code() const {
  std::optional<std::string> locale = NonEmpty(lookup_, "LC_ALL");
  if (!locale) locale = NonEmpty(lookup_, "LC_MESSAGES");
  if (!locale) locale = NonEmpty(lookup_, "LANG");
  // Must come before LANGUAGE is read, since a C locale switches that list off.
  if (!locale || IsCLocale(*locale)) return kEnglish;
  if (auto list = NonEmpty(lookup_, "LANGUAGE")) {
    // The first entry that names a language; empty entries (":ko") are skipped.
    size_t start = 0;
    // For ":de:en" the first entry is empty, start moves to 1 and "de" is returned. A list of
    // colons alone runs out and leaves the choice to the locale.
    while (start <= list->size()) {
      size_t end = list->find(':', start);
      if (end == std::string::npos) end = list->size();
      std::string_view entry(list->data() + start, end - start);
      if (!entry.empty()) return CodeOfLocaleName(entry);
      start = end + 1;
    }
  }
  return CodeOfLocaleName(*locale);
}

}  // namespace platform

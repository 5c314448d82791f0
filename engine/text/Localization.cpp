/*
 * Loads one string table per locale, keeps one selected, and looks up or formats texts by key.
 * Both Load forms end in Install, which checks the tables against the first, swaps them in,
 * completes the initialization signal and, on a reload, tells listeners. The first locale is both
 * the reference for the checks and the default selection. Lookups go through current_, which
 * points into tables_, and fall back to the key or the raw pattern with a warning.
 */
#include "engine/text/Localization.h"

#include <fmt/format.h>

#include <stdexcept>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/core/Engine.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

// The code becomes part of a file name, so dots and slashes are refused: "pt-BR" passes, "../en"
// does not.
bool IsLocaleCode(const std::string& code) {
  if (code.empty() || code.size() > 16) return false;
  for (char c : code)
    if (!((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_'))
      return false;
  return true;
}

// Every table against the first: the same keys, and no field beyond the first
// table's, since callers pass the arguments that table's texts take.
void CheckAgainstFirst(const std::vector<std::pair<std::string, StringTable>>& tables,
                       const std::vector<std::string>& files) {
  const StringTable& first = tables.front().second;
  for (size_t t = 1; t < tables.size(); ++t) {
    const StringTable& table = tables[t].second;
    for (const auto& [key, entry] : first.entries()) {
      const StringTable::Entry* other = table.Find(key);
      if (!other) throw ContentError(files[t], key, "missing (" + files.front() + " has it)");
      // Fewer arguments than the first table's text are fine, more are not. Fields count from 0,
      // so a text with 3 arguments against 2 is reported as using field {2}.
      if (other->argumentCount > entry.argumentCount)
        throw ContentError(files[t], key,
                           fmt::format("uses field {{{0}}}, but the text in {1} takes {2} argument(s)",
                                       other->argumentCount - 1, files.front(), entry.argumentCount));
    }
    for (const auto& [key, entry] : table.entries())
      if (!first.Find(key)) throw ContentError(files[t], key, "not in " + files.front());
  }
}

}  // namespace

Localization::Localization(Engine&) {}

Localization* Localization::Current() {
  Engine* e = Engine::Current();
  return e ? &e->Extension<Localization>() : nullptr;
}

void Localization::Load(const std::string& folder) {
  const std::string listPath = folder + "/locales.json";
  ContentNode list = ContentLoader::LoadJson(listPath);
  ContentNode codes = list["locales"];
  if (!codes.IsArray()) codes.Fail("expected an array of locale codes");
  if (codes.size() == 0) codes.Fail("lists no locale");
  std::vector<std::pair<std::string, StringTable>> tables;
  std::vector<std::string> files;
  std::set<std::string> seen;
  for (const ContentNode& c : codes.Elements()) {
    std::string code = c.AsString();
    if (!IsLocaleCode(code)) c.Fail("not a locale code (letters, digits, '-' or '_')");
    if (!seen.insert(code).second) c.Fail("locale " + code + " is listed twice");
    const std::string path = folder + "/" + code + ".json";
    // Grows in step with tables, so CheckAgainstFirst can name the file of a table by its index.
    files.push_back(ContentLoader::DisplayName(path));
    tables.emplace_back(code, StringTable::Load(path));
  }
  Install(std::move(tables), files);
}

void Localization::Load(std::vector<std::pair<std::string, StringTable>> tables) {
  std::vector<std::string> names;
  for (const auto& t : tables) names.push_back(t.first);
  Install(std::move(tables), names);
}

void Localization::Install(std::vector<std::pair<std::string, StringTable>> tables,
                           const std::vector<std::string>& names) {
  // The checks come before any member changes, so a rejected load leaves the earlier tables in
  // use. This one must be first, as CheckAgainstFirst reads front().
  if (tables.empty()) throw std::invalid_argument("Localization :: no locale to load");
  CheckAgainstFirst(tables, names);
  std::vector<std::string> codes;
  std::map<std::string, StringTable> byCode;
  for (auto& [code, table] : tables) {
    if (byCode.count(code)) throw std::invalid_argument("Localization :: locale " + code + " given twice");
    codes.push_back(code);
    byCode[code] = std::move(table);
  }
  const std::string previous = selected_;
  codes_ = std::move(codes);
  tables_ = std::move(byCode);
  warned_.clear();
  // A reload keeps the selection when the locale is still there.
  selected_ = tables_.count(previous) ? previous : codes_.front();
  // Assigning tables_ discards the old tables, so current_ must be set again even when the locale
  // is unchanged.
  current_ = &tables_.at(selected_);
  initialized_.TrySetResult();
  // The first load has no previous locale and stays silent. A reload notifies even for the same
  // locale, since its texts may differ.
  if (!previous.empty()) localeChanged_.Invoke(selected_);
}

Task<> Localization::Initialization() {
  // The copy lives in the coroutine's frame, so the wait does not go through the member.
  CompletionSource<> done = initialized_;
  co_await done;
}

void Localization::SelectLocale(const std::string& code) {
  auto it = tables_.find(code);
  if (it == tables_.end()) throw std::invalid_argument("Localization :: locale " + code + " is not available");
  if (code == selected_) return;
  selected_ = code;
  current_ = &it->second;
  // Invoked last, so listeners that call Get already see the new locale.
  localeChanged_.Invoke(selected_);
}

const StringTable::Entry* Localization::Find(const std::string& key) const {
  return current_ ? current_->Find(key) : nullptr;
}

bool Localization::Has(const std::string& key) const { return Find(key) != nullptr; }

void Localization::WarnOnce(const std::string& key, const std::string& line) const {
  // One warning per key until the next Install, whatever the locale; a missing text and a
  // formatting error share it.
  if (warned_.insert(key).second) Log::Warning(line);
}

std::string Localization::Get(const std::string& key) const {
  if (const StringTable::Entry* e = Find(key)) return e->pattern;
  WarnOnce(key, fmt::format("Localization :: no text for key {0} in locale {1}", key,
                            selected_.empty() ? "(none loaded)" : selected_));
  return key;
}

std::string Localization::Format(const std::string& key, const std::vector<TextArg>& args) const {
  const StringTable::Entry* e = Find(key);
  // Get misses as well; it gives the warning and returns the key.
  if (!e) return Get(key);
  try {
    return FormatText(e->pattern, args);
  } catch (const fmt::format_error& err) {
    WarnOnce(key, fmt::format("Localization :: cannot format key {0} in locale {1}: {2}", key, selected_, err.what()));
    return e->pattern;
  }
}

}  // namespace engine

/*
 * Turns a JSON object into a checked key-to-pattern map. Parse validates each member and stores
 * its pattern with the argument count; Load does this for a content file and then scans the same
 * text again for repeated keys, which the parsed document can no longer show.
 */
#include "engine/text/StringTable.h"

#include <nlohmann/json.hpp>
#include <set>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/text/TextFormat.h"

namespace engine {

StringTable StringTable::Parse(const ContentNode& document) {
  if (!document.IsObject()) document.Fail("expected an object of key to text");
  StringTable table;
  for (const std::string& key : document.Keys()) {
    ContentNode value = document[key];
    if (key.empty()) value.Fail("a key must not be empty");
    if (!value.json().is_string()) value.Fail("expected a text");
    Entry e;
    e.pattern = value.AsString();
    try {
      e.argumentCount = PatternArgumentCount(e.pattern);
    } catch (const TextPatternError& err) {
      // Rethrown through the node, so the failure is reported against this key's value.
      value.Fail(err.what());
    }
    table.entries_.emplace(key, std::move(e));
  }
  return table;
}

StringTable StringTable::Load(const std::string& relativePath) {
  const std::string text = ContentLoader::ReadText(relativePath);
  const std::string file = ContentLoader::DisplayName(relativePath);
  StringTable table = Parse(ContentLoader::ParseJson(text, file));
  // The text parsed above, so this pass only looks at the top-level keys.
  std::set<std::string> seen;
  std::string repeated;
  nlohmann::json::parser_callback_t onEvent = [&](int depth, nlohmann::json::parse_event_t event,
                                                  nlohmann::json& parsed) {
    // The depth test comes before the insert, so nested keys never enter the set, and only the
    // first repeat is kept for the error.
    if (event == nlohmann::json::parse_event_t::key && depth == 1 && repeated.empty() &&
        !seen.insert(parsed.get<std::string>()).second)
      repeated = parsed.get<std::string>();
    return false;  // keep nothing: only the keys matter here
  };
  [[maybe_unused]] auto keysOnly = nlohmann::json::parse(text, onEvent);
  // Thrown after the parse, outside the callback.
  if (!repeated.empty()) throw ContentError(file, repeated, "the key is written twice");
  return table;
}

const StringTable::Entry* StringTable::Find(const std::string& key) const {
  auto it = entries_.find(key);
  return it == entries_.end() ? nullptr : &it->second;
}

}  // namespace engine

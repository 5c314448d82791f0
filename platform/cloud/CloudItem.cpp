/*
 * Turns a JSON list into typed attribute maps, all or nothing: the first malformed item or field
 * throws and the items parsed before it are dropped. Both the local and the remote table reads go
 * through it, with "where" naming the source in the error text.
 */
#include "platform/cloud/CloudItem.h"

#include <fmt/format.h>

#include <nlohmann/json.hpp>

#include "platform/cloud/CloudError.h"

namespace platform {

std::vector<CloudItem> ParseCloudItems(const nlohmann::json& items, const std::string& where) {
  if (!items.is_array()) throw CloudError(fmt::format("{0}: items is not a list", where));
  std::vector<CloudItem> out;
  out.reserve(items.size());
  for (size_t i = 0; i < items.size(); ++i) {
    const auto& item = items[i];
    if (!item.is_object()) throw CloudError(fmt::format("{0}: item {1} is not an object", where, i));
    CloudItem parsed;
    for (const auto& [name, value] : item.items()) {
      CloudAttribute a;
      if (value.is_string()) {
        a.text = value.get<std::string>();
      } else if (value.is_number()) {
        a.kind = CloudAttribute::Kind::Number;
        // The number stays as its JSON text, so 12 becomes "12" and Kind alone tells it from the
        // string "12".
        a.text = value.dump();
      } else if (value.is_array()) {
        // An empty list is accepted and gives an empty set.
        a.kind = CloudAttribute::Kind::StringSet;
        for (const auto& e : value) {
          if (!e.is_string())
            throw CloudError(fmt::format("{0}: item {1} field '{2}' holds a non-text entry", where, i, name));
          a.set.push_back(e.get<std::string>());
        }
      } else {
        // Reached by true, false, null and nested objects.
        throw CloudError(fmt::format("{0}: item {1} field '{2}' has an unsupported type", where, i, name));
      }
      parsed.emplace(name, std::move(a));
    }
    out.push_back(std::move(parsed));
  }
  return out;
}

}  // namespace platform

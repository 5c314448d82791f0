#pragma once
#include <map>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace platform {

// One attribute of a table item: a text, a set of texts or a number (kept as its text).
struct CloudAttribute {
  enum class Kind { String, StringSet, Number };
  Kind kind = Kind::String;
  std::string text;              // String and Number
  std::vector<std::string> set;  // StringSet
};

using CloudItem = std::map<std::string, CloudAttribute>;

// Items as JSON: an object per item, an attribute a string, a number or a list of
// strings. Throws CloudError naming the source and the field for anything else.
std::vector<CloudItem> ParseCloudItems(const nlohmann::json& items, const std::string& where);

}  // namespace platform

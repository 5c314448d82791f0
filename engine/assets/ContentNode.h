#pragma once
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/core/Math.h"

namespace engine {

// A read-only view of one value in a content file that knows where it is, so every
// failed read throws a ContentError naming the file and the field path
// ("shapes[3].id"). Copies are cheap; the document outlives them all.
class ContentNode {
 public:
  ContentNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string file,
              std::string path);

  const std::string& file() const { return file_; }
  const std::string& path() const { return path_; }
  const nlohmann::json& json() const { return *value_; }

  bool IsNull() const { return value_->is_null(); }
  bool IsObject() const { return value_->is_object(); }
  bool IsArray() const { return value_->is_array(); }
  bool Has(const std::string& key) const { return value_->is_object() && value_->contains(key); }

  // Member of an object; throws when this is not an object or the key is missing.
  ContentNode operator[](const std::string& key) const;
  // Element of an array; throws when this is not an array or i is out of range.
  ContentNode operator[](size_t i) const;
  size_t size() const;  // elements of an array or members of an object; throws otherwise
  std::vector<ContentNode> Elements() const;  // of an array
  std::vector<std::string> Keys() const;      // of an object, sorted by key

  int32_t AsInt() const;
  int64_t AsInt64() const;
  float AsFloat() const;
  double AsDouble() const;
  bool AsBool() const;
  std::string AsString() const;
  Color AsColor() const;     // "#RRGGBB[AA]" or [r, g, b(, a)] in 0..1
  Vec2 AsVec2() const;       // [x, y]
  Vec2Int AsVec2Int() const; // [x, y]

  // Optional members: the fallback when the key is absent (a present value of the
  // wrong type still throws).
  int32_t GetInt(const std::string& key, int32_t fallback) const;
  float GetFloat(const std::string& key, float fallback) const;
  bool GetBool(const std::string& key, bool fallback) const;
  std::string GetString(const std::string& key, const std::string& fallback) const;
  std::optional<ContentNode> Find(const std::string& key) const;

  // Throws a ContentError at this field.
  [[noreturn]] void Fail(const std::string& problem) const;

 private:
  std::shared_ptr<const nlohmann::json> root_;
  const nlohmann::json* value_;
  std::string file_;
  std::string path_;
};

}  // namespace engine

/*
 * Wraps a value inside a parsed JSON document and remembers the path that led to it, so errors can
 * name the exact field. Indexing yields child nodes with longer paths, and the As methods check
 * the type before converting. Find and the Get methods handle optional keys on top of these. Nodes
 * share ownership of the document, so a child may outlive the node it came from.
 */
#include "engine/assets/ContentNode.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

// The value must point into the document held by root, which keeps it alive, and must not be null:
// the methods use it unchecked.
ContentNode::ContentNode(std::shared_ptr<const nlohmann::json> root, const nlohmann::json* value, std::string file,
                         std::string path)
    : root_(std::move(root)), value_(value), file_(std::move(file)), path_(std::move(path)) {}

void ContentNode::Fail(const std::string& problem) const { throw ContentError(file_, path_, problem); }

ContentNode ContentNode::operator[](const std::string& key) const {
  // Paths grow step by step, as in shapes, shapes[3], shapes[3].id.
  std::string child = path_.empty() ? key : path_ + "." + key;
  // A wrong container is blamed on this node, a missing key on the child's path.
  if (!value_->is_object()) Fail("expected an object");
  auto it = value_->find(key);
  if (it == value_->end()) throw ContentError(file_, child, "missing");
  return ContentNode(root_, &*it, file_, child);
}

ContentNode ContentNode::operator[](size_t i) const {
  std::string child = path_ + "[" + std::to_string(i) + "]";
  if (!value_->is_array()) Fail("expected an array");
  if (i >= value_->size()) throw ContentError(file_, child, "missing");
  return ContentNode(root_, &(*value_)[i], file_, child);
}

size_t ContentNode::size() const {
  // The library also gives a size for null and plain values, so those are refused first. An object
  // counts its members.
  if (!value_->is_array() && !value_->is_object()) Fail("expected an array");
  return value_->size();
}

std::vector<ContentNode> ContentNode::Elements() const {
  if (!value_->is_array()) Fail("expected an array");
  std::vector<ContentNode> out;
  out.reserve(value_->size());
  // Going through the index operator gives each element its own path for later errors.
  for (size_t i = 0; i < value_->size(); ++i) out.push_back((*this)[i]);
  return out;
}

std::vector<std::string> ContentNode::Keys() const {
  if (!value_->is_object()) Fail("expected an object");
  std::vector<std::string> out;
  // The library's default object type sorts its keys, so this is not the order in the file.
  for (auto it = value_->begin(); it != value_->end(); ++it) out.push_back(it.key());
  return out;
}

int64_t ContentNode::AsInt64() const {
  if (value_->is_number_integer()) {
    // Larger unsigned values would turn negative in the conversion.
    if (value_->is_number_unsigned() && value_->get<uint64_t>() > static_cast<uint64_t>(INT64_MAX))
      Fail("integer out of range");
    return value_->get<int64_t>();
  }
  // 3.0 is an integer written as a float; 3.5 is not.
  if (value_->is_number_float()) {
    double d = value_->get<double>();
    // The limit lies just below 2^53, up to which a double holds every whole number exactly. The
    // finite test keeps infinity out, which equals its own floor.
    if (std::isfinite(d) && std::floor(d) == d && std::fabs(d) < 9.0e15) return static_cast<int64_t>(d);
  }
  Fail("expected an integer");
}

int32_t ContentNode::AsInt() const {
  int64_t v = AsInt64();
  // 3000000000 passes AsInt64 but is refused here instead of wrapping to a negative number.
  if (v < std::numeric_limits<int32_t>::min() || v > std::numeric_limits<int32_t>::max())
    Fail("integer out of range");
  return static_cast<int32_t>(v);
}

double ContentNode::AsDouble() const {
  // Integers pass too, so 3 reads as 3.0.
  if (!value_->is_number()) Fail("expected a number");
  return value_->get<double>();
}

float ContentNode::AsFloat() const { return static_cast<float>(AsDouble()); }

bool ContentNode::AsBool() const {
  if (!value_->is_boolean()) Fail("expected true or false");
  return value_->get<bool>();
}

std::string ContentNode::AsString() const {
  if (!value_->is_string()) Fail("expected a string");
  return value_->get<std::string>();
}

Color ContentNode::AsColor() const {
  if (value_->is_string()) {
    Color c;
    if (!Color::FromHex(value_->get_ref<const std::string&>().c_str(), c)) Fail("expected a colour \"#RRGGBB\"");
    return c;
  }
  if (value_->is_array() && (value_->size() == 3 || value_->size() == 4)) {
    // With three numbers the fourth component stays 1.
    float v[4] = {1, 1, 1, 1};
    for (size_t i = 0; i < value_->size(); ++i) v[i] = (*this)[i].AsFloat();
    return {v[0], v[1], v[2], v[3]};
  }
  Fail("expected a colour \"#RRGGBB\"");
}

Vec2 ContentNode::AsVec2() const {
  if (!value_->is_array() || value_->size() != 2) Fail("expected [x, y]");
  return {(*this)[0].AsFloat(), (*this)[1].AsFloat()};
}

Vec2Int ContentNode::AsVec2Int() const {
  if (!value_->is_array() || value_->size() != 2) Fail("expected [x, y]");
  return {(*this)[0].AsInt(), (*this)[1].AsInt()};
}

// Only an absent key gives nullopt. A key holding null is found, so GetInt on it throws instead of
// using the fallback.
std::optional<ContentNode> ContentNode::Find(const std::string& key) const {
  if (!value_->is_object()) Fail("expected an object");
  if (!value_->contains(key)) return std::nullopt;
  return (*this)[key];
}

// The fallback does not hide a value of the wrong type: that still throws with the field's path,
// as in the other Get methods.
int32_t ContentNode::GetInt(const std::string& key, int32_t fallback) const {
  auto n = Find(key);
  return n ? n->AsInt() : fallback;
}
float ContentNode::GetFloat(const std::string& key, float fallback) const {
  auto n = Find(key);
  return n ? n->AsFloat() : fallback;
}
bool ContentNode::GetBool(const std::string& key, bool fallback) const {
  auto n = Find(key);
  return n ? n->AsBool() : fallback;
}
std::string ContentNode::GetString(const std::string& key, const std::string& fallback) const {
  auto n = Find(key);
  return n ? n->AsString() : fallback;
}

}  // namespace engine

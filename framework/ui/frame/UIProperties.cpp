/*
 * Keeps the app-wide queue of idle bags and turns loosely typed values into 32-bit integers. A bag
 * leaves at the front, is emptied there, and comes back at the end.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIProperties.h"

#include <charconv>
#include <cmath>
#include <deque>
#include <limits>

namespace {

std::deque<UIPropertiesPtr>& Pool() {
  static std::deque<UIPropertiesPtr> pool;
  return pool;
}

// Round half to even, as the class library's integer conversion does.
int32_t ToInt32(double v, const std::string& key) {
  // The bounds are the points where rounding leaves the int range: 2147483647.4 becomes
  // 2147483647, but 2147483647.5 would become 2147483648. At the lower end -2147483648.5 still
  // rounds to the even -2147483648 and passes. NaN compares false with both bounds, so it has its
  // own test.
  if (std::isnan(v) || v >= 2147483647.5 || v < -2147483648.5)
    throw KorviCorp::UI::InvalidCastException("UIProperties value of " + key + " is out of the int range");
  return static_cast<int32_t>(std::nearbyint(v));
}

}  // namespace

UIPropertiesPtr UIProperties::Get() {
  auto& pool = Pool();
  if (pool.empty()) pool.push_back(std::make_shared<UIProperties>(Key{}));
  UIPropertiesPtr bag = std::move(pool.front());
  pool.pop_front();
  bag->Clear();
  return bag;
}

std::size_t UIProperties::PooledCount() { return Pool().size(); }

void UIProperties::Set(const std::string& key, const char* value) {
  // The key stays present with an empty value, so HaveKey is true while a typed Get gives the
  // default.
  if (!value) _properties[key] = std::any();
  else _properties[key] = std::any(std::string(value));
}

std::any UIProperties::Get(const std::string& key) const {
  auto it = _properties.find(key);
  return it == _properties.end() ? std::any() : it->second;
}

int32_t UIProperties::GetInt(const std::string& key) const {
  auto it = _properties.find(key);
  if (it == _properties.end() || !it->second.has_value()) return 0;
  const std::any& v = it->second;
  if (auto* p = std::any_cast<int32_t>(&v)) return *p;
  if (auto* p = std::any_cast<int64_t>(&v)) return ToInt32(static_cast<double>(*p), key);
  if (auto* p = std::any_cast<uint32_t>(&v)) return ToInt32(static_cast<double>(*p), key);
  if (auto* p = std::any_cast<int16_t>(&v)) return *p;
  if (auto* p = std::any_cast<uint16_t>(&v)) return *p;
  if (auto* p = std::any_cast<int8_t>(&v)) return *p;
  if (auto* p = std::any_cast<uint8_t>(&v)) return *p;
  if (auto* p = std::any_cast<bool>(&v)) return *p ? 1 : 0;
  if (auto* p = std::any_cast<float>(&v)) return ToInt32(*p, key);
  if (auto* p = std::any_cast<double>(&v)) return ToInt32(*p, key);
  // std::from_chars takes neither leading spaces nor a plus sign, so both are skipped first. " +42
  // " gives 42, while "4.5", an empty text or a number too large for 32 bits throws.
  if (auto* p = std::any_cast<std::string>(&v)) {
    int32_t out = 0;
    const char* b = p->data();
    const char* e = b + p->size();
    while (b < e && *b == ' ') ++b;
    if (b < e && *b == '+') ++b;
    auto [ptr, ec] = std::from_chars(b, e, out);
    while (ptr < e && *ptr == ' ') ++ptr;
    if (ec == std::errc() && ptr == e) return out;
    throw KorviCorp::UI::InvalidCastException("UIProperties value of " + key + " is not a number");
  }
  throw KorviCorp::UI::InvalidCastException("UIProperties value of " + key + " is not a number");
}

// Release once per use: a bag queued twice would be handed to two openers.
void UIProperties::Release() { Pool().push_back(shared_from_this()); }

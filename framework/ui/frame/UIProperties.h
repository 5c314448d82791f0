#pragma once
#include <any>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>

#include "framework/ui/UIExceptions.h"

class UIProperties;
using UIPropertiesPtr = std::shared_ptr<UIProperties>;

// The key-to-value bag handed to a screen, panel or popup when it opens. Bags come
// from one app-wide first-in first-out pool: Get() hands out the oldest idle bag
// emptied (or a new one), Release() puts a bag back as it is. The frame releases a
// bag when the component it was opened with closes; callers never release.
class UIProperties : public std::enable_shared_from_this<UIProperties> {
  struct Key {};

 public:
  explicit UIProperties(Key) {}
  UIProperties(const UIProperties&) = delete;
  UIProperties& operator=(const UIProperties&) = delete;

  static UIPropertiesPtr Get();
  // Idle bags waiting in the pool.
  static std::size_t PooledCount();

  template <typename T>
  void Set(const std::string& key, T value) {
    _properties[key] = std::any(std::move(value));
  }
  // Text literals are kept as strings; a null value is kept as an empty value.
  void Set(const std::string& key, const char* value);
  void Set(const std::string& key, std::nullptr_t) { _properties[key] = std::any(); }

  // The stored value; empty when the key is missing or holds null.
  std::any Get(const std::string& key) const;

  // The value as T. A missing key or a null value gives T's default (a value, zero,
  // an empty text, a null pointer); a value of another type is an InvalidCastException.
  template <typename T>
  T Get(const std::string& key) const {
    auto it = _properties.find(key);
    if (it == _properties.end() || !it->second.has_value()) return T{};
    if (const T* p = std::any_cast<T>(&it->second)) return *p;
    throw KorviCorp::UI::InvalidCastException("UIProperties value of " + key + " is not of the requested type");
  }

  // The stored number (or numeric text, or flag) as a 32-bit integer; 0 when missing.
  int32_t GetInt(const std::string& key) const;
  bool HaveKey(const std::string& key) const { return _properties.count(key) > 0; }

  void Release();
  void Clear() { _properties.clear(); }
  std::size_t Count() const { return _properties.size(); }

 private:
  std::unordered_map<std::string, std::any> _properties;
};

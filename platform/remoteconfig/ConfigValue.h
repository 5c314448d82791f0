#pragma once
#include <cstdint>
#include <string>

namespace platform {

// One remote-configuration value: kept as text and read as the asked type. An
// empty text (a key nobody set) reads as 0, false and "".
class ConfigValue {
 public:
  ConfigValue() = default;
  explicit ConfigValue(std::string text) : text_(std::move(text)) {}

  // Throw FormatException when the text is not of that type.
  int64_t LongValue() const;
  double DoubleValue() const;
  bool BooleanValue() const;
  const std::string& StringValue() const { return text_; }

 private:
  std::string text_;
};

}  // namespace platform

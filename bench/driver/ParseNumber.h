#pragma once
#include <charconv>
#include <optional>
#include <string>

namespace driver {

// A whole decimal number within [min, max], the whole text and nothing else.
inline std::optional<long long> ParseInt(const std::string& text, long long min, long long max) {
  long long v = 0;
  const char* end = text.data() + text.size();
  auto [p, ec] = std::from_chars(text.data(), end, v);
  if (text.empty() || ec != std::errc() || p != end || v < min || v > max) return std::nullopt;
  return v;
}

}  // namespace driver

/*
 * Converts the stored text anew on each read, with no cached result. Text with characters left
 * over after a number is refused with a FormatException that quotes it.
 */
#include "platform/remoteconfig/ConfigValue.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdlib>

#include "platform/remoteconfig/RemoteConfigErrors.h"

namespace platform {

int64_t ConfigValue::LongValue() const {
  if (text_.empty()) return 0;
  int64_t v = 0;
  const char* first = text_.data();
  const char* last = first + text_.size();
  // from_chars accepts a leading minus but no plus, so the plus is skipped here.
  if (*first == '+') ++first;
  auto [ptr, ec] = std::from_chars(first, last, v);
  // "12" passes, "12.0" stops at the dot and throws, and a number too large for int64_t is
  // reported through ec.
  if (ec != std::errc() || ptr != last) throw FormatException("not an integer: " + text_);
  return v;
}

double ConfigValue::DoubleValue() const {
  if (text_.empty()) return 0;
  char* end = nullptr;
  const double v = std::strtod(text_.c_str(), &end);
  // strtod also reads "nan", which is refused here.
  if (end != text_.c_str() + text_.size() || std::isnan(v)) throw FormatException("not a number: " + text_);
  return v;
}

bool ConfigValue::BooleanValue() const {
  // Lower-casing a copy makes "YES" match while the error below still quotes the original. Another
  // number, such as "2", throws.
  std::string t = text_;
  std::transform(t.begin(), t.end(), t.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  for (const char* yes : {"1", "true", "t", "yes", "y", "on"})
    if (t == yes) return true;
  for (const char* no : {"", "0", "false", "f", "no", "n", "off"})
    if (t == no) return false;
  throw FormatException("not a boolean: " + text_);
}

}  // namespace platform

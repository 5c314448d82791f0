#pragma once
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace engine {

// One positional argument of a localized text ("{0}", "{1:>3}").
using TextArg = std::variant<int64_t, double, std::string>;

template <typename T>
TextArg MakeTextArg(T&& value) {
  using D = std::decay_t<T>;
  if constexpr (std::is_same_v<D, bool>) {
    return TextArg(static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<D> || std::is_enum_v<D>) {
    return TextArg(static_cast<int64_t>(value));
  } else if constexpr (std::is_floating_point_v<D>) {
    return TextArg(static_cast<double>(value));
  } else {
    return TextArg(std::string(std::forward<T>(value)));
  }
}

template <typename... A>
std::vector<TextArg> MakeTextArgs(A&&... args) {
  return {MakeTextArg(std::forward<A>(args))...};
}

// A pattern whose braces are not positional fields: "{", "{}", "{x}", a lone "}".
class TextPatternError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Checks a pattern's fields ("{N}" or "{N:spec}", braces doubled as "{{" and "}}")
// and answers one more than the highest index used (0: no field). Throws
// TextPatternError on anything else, so a table never holds a text that cannot be
// formatted for want of an index.
int PatternArgumentCount(std::string_view pattern);

// The pattern with its fields filled in (fmt's positional formatting). Throws
// fmt::format_error when a field's index or spec does not fit the arguments.
std::string FormatText(std::string_view pattern, const std::vector<TextArg>& args);

}  // namespace engine

/*
 * Checks the brace fields of a text pattern by hand and fills them in through fmt. The check needs
 * no arguments, so a table can run it at load time, long before FormatText sees the values.
 */
#include "engine/text/TextFormat.h"

#include <fmt/args.h>
#include <fmt/format.h>

#include <algorithm>

namespace engine {

// Scans once, keeping the highest index: "{0} of {12:>3}" gives max(1, 13) = 13, though only two
// fields are written.
int PatternArgumentCount(std::string_view p) {
  int count = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    const char c = p[i];
    if (c == '}') {
      if (i + 1 < p.size() && p[i + 1] == '}') {
        ++i;
        continue;
      }
      throw TextPatternError("a lone '}' at byte " + std::to_string(i) + " (write '}}' for a brace)");
    }
    if (c != '{') continue;
    if (i + 1 < p.size() && p[i + 1] == '{') {
      ++i;
      continue;
    }
    const size_t open = i;
    size_t j = i + 1;
    int index = 0;
    size_t digits = 0;
    // At most three digits are taken, which bounds the index at 999; in "{1234}" the scan stops on
    // the 4 and the field is refused below.
    while (j < p.size() && p[j] >= '0' && p[j] <= '9' && digits < 3) {
      index = index * 10 + (p[j] - '0');
      ++j;
      ++digits;
    }
    if (digits == 0 || j >= p.size() || (p[j] != '}' && p[j] != ':'))
      throw TextPatternError("the field at byte " + std::to_string(open) +
                             " is not positional (write {0}, {1}, ...; '{{' for a brace)");
    // A spec runs to the matching brace (fmt allows nested fields in it).
    int depth = 1;
    if (p[j] == '}') depth = 0;
    while (depth > 0 && ++j < p.size()) {
      if (p[j] == '{') ++depth;
      if (p[j] == '}') --depth;
    }
    if (depth > 0) throw TextPatternError("the field at byte " + std::to_string(open) + " is not closed");
    count = std::max(count, index + 1);
    // Resumes at the closing brace, which the loop's increment then steps over.
    i = j;
  }
  return count;
}

std::string FormatText(std::string_view pattern, const std::vector<TextArg>& args) {
  fmt::dynamic_format_arg_store<fmt::format_context> store;
  // The push order gives each argument its index.
  for (const TextArg& a : args) std::visit([&](const auto& v) { store.push_back(v); }, a);
  return fmt::vformat(fmt::string_view(pattern.data(), pattern.size()), store);
}

}  // namespace engine

#pragma once
#include <string_view>
#include <vector>

namespace engine {

// Whether a line may end after a byte of UTF-8 text, by the Unicode line breaking
// rules, with Korean breaking between words only (not between two Hangul
// syllables). A line always may end after the last byte.
enum class BreakAfter : char { Must, Allow, None, InsideChar };

// One entry per byte of `utf8`.
std::vector<BreakAfter> LineBreakOpportunities(std::string_view utf8);

}  // namespace engine

/*
 * Finds where lines of UTF-8 text may end. libunibreak classifies each byte, the result is
 * translated to BreakAfter, and a second pass removes the breaks between adjacent Hangul
 * characters.
 */
#include "engine/render/LineBreaker.h"

#include <linebreak.h>

#include <mutex>

#include "engine/render/Utf8.h"

namespace engine {

namespace {
bool IsHangul(char32_t c) {
  // Covers whole syllables, the conjoining jamo with their two extension blocks, and the
  // compatibility jamo.
  return (c >= 0xAC00 && c <= 0xD7A3) || (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) ||
         (c >= 0xA960 && c <= 0xA97F) || (c >= 0xD7B0 && c <= 0xD7FF);
}

// Korean is written with spaces between words and breaks only there: the default
// rules would also break between any two syllables, splitting a word in two.
void KeepHangulWordsWhole(std::string_view utf8, std::vector<BreakAfter>& out) {
  size_t i = 0;
  char32_t previous = 0;
  size_t previousEnd = 0;
  while (i < utf8.size()) {
    const char32_t c = DecodeUtf8(utf8, i);
    // A character's break is stored at its last byte: for two three-byte syllables the entry
    // between them is index 2. Must entries stay, so forced breaks survive. The previousEnd test
    // keeps the first character from indexing before the start.
    if (previousEnd > 0 && IsHangul(previous) && IsHangul(c) && out[previousEnd - 1] == BreakAfter::Allow)
      out[previousEnd - 1] = BreakAfter::None;
    previous = c;
    previousEnd = i;
  }
}
}  // namespace

std::vector<BreakAfter> LineBreakOpportunities(std::string_view utf8) {
  static std::once_flag once;
  // The library's tables need setting up once before use, even when several threads arrive
  // together.
  std::call_once(once, [] { init_linebreak(); });
  std::vector<char> brks(utf8.size());
  // Empty text skips the call and yields an empty result. The null language selects no
  // language-specific rules.
  if (!utf8.empty())
    set_linebreaks_utf8(reinterpret_cast<const utf8_t*>(utf8.data()), utf8.size(), nullptr, brks.data());
  std::vector<BreakAfter> out(utf8.size());
  for (size_t i = 0; i < brks.size(); ++i) {
    switch (brks[i]) {
      case LINEBREAK_MUSTBREAK: out[i] = BreakAfter::Must; break;
      case LINEBREAK_ALLOWBREAK: out[i] = BreakAfter::Allow; break;
      case LINEBREAK_NOBREAK: out[i] = BreakAfter::None; break;
      default: out[i] = BreakAfter::InsideChar; break;
    }
  }
  KeepHangulWordsWhole(utf8, out);
  return out;
}

}  // namespace engine

/*
 * Converts between UTF-8 bytes and code points. Each decode moves the index by at least one byte,
 * so loops over a string end; the index must be inside the string on entry.
 */
#include "engine/render/Utf8.h"

namespace engine {

char32_t DecodeUtf8(std::string_view s, size_t& i) {
  unsigned char c = static_cast<unsigned char>(s[i]);
  // Number of continuation bytes the lead byte calls for: 0xE2 gives 2. The value 99 marks a byte
  // that cannot start a sequence.
  size_t extra = c < 0x80 ? 0 : (c >> 5) == 0x6 ? 1 : (c >> 4) == 0xE ? 2 : (c >> 3) == 0x1E ? 3 : 99;
  if (extra == 0) {
    ++i;
    return c;
  }
  if (extra == 99 || i + extra >= s.size()) {  // unknown lead byte or cut short
    ++i;
    return 0xFFFD;
  }
  // Drops the lead byte's length bits. For 0xC3 0xA9, 0xC3 leaves 3, and (3 << 6) | 0x29 makes
  // U+00E9.
  char32_t cp = c & (0x3F >> extra);
  for (size_t k = 1; k <= extra; ++k) {
    unsigned char n = static_cast<unsigned char>(s[i + k]);
    if ((n & 0xC0) != 0x80) {
      // Steps past the lead byte only, so the byte that broke the sequence is decoded afresh.
      ++i;
      return 0xFFFD;
    }
    cp = (cp << 6) | (n & 0x3F);
  }
  i += extra + 1;
  return cp;
}

void AppendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

}  // namespace engine

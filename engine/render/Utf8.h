#pragma once
#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Decodes the code point starting at byte `i` and moves `i` past it. A malformed
// byte decodes as U+FFFD and advances one byte, so every byte is consumed once.
char32_t DecodeUtf8(std::string_view s, size_t& i);
void AppendUtf8(std::string& out, char32_t cp);

}  // namespace engine

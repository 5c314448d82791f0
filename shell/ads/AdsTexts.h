#pragma once

namespace zolt {

// A text the player sees: its key in the string tables and its English text.
struct AdsText {
  const char* key;
  const char* english;
};

namespace AdsTexts {
inline constexpr AdsText kBreakMessage{"ads_break_message", "Ad break"};
inline constexpr AdsText kNotAvailable{"ads_not_available", "No ad is available right now.\nPlease try again later."};
inline constexpr AdsText kInfoClose{"ads_info_close", "OK"};
}  // namespace AdsTexts

}  // namespace zolt

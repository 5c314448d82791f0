#pragma once

namespace zolt {

// A text the player sees, by its key in the string tables.
struct AdsText {
  const char* key;
};

namespace AdsTexts {
inline constexpr AdsText kBreakMessage{"ads_break_message"};
inline constexpr AdsText kNotAvailable{"ads_not_available"};
inline constexpr AdsText kInfoClose{"ads_info_close"};
}  // namespace AdsTexts

}  // namespace zolt

#pragma once

namespace zolt::AdsTexts {

// Keys of the ads texts the player sees, in the string tables.
inline constexpr const char* kBreakMessage = "ads_break_message";
inline constexpr const char* kNotAvailable = "ads_not_available";
inline constexpr const char* kInfoClose = "ads_info_close";

}  // namespace zolt::AdsTexts

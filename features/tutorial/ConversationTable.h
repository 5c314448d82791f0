#pragma once
#include <map>
#include <string_view>

#include "features/conversation/ConversationTutorialData.h"

namespace zolt {

// The conversation table: CSV text with the columns "id", "layout", "emotion" and
// "languagepack". Layout and emotion are value names matched without regard to
// case (an unknown name gives the first value).
struct ConversationTable {
  // Adds the rows in order; a row with a missing or mistyped cell, or a repeated id,
  // throws std::runtime_error naming the row, leaving the rows before it in `out`.
  static void Read(std::string_view csvText, std::map<int, ConversationTutorialData>& out);
  // The text key of a line: "tutorial_line_" and its language-pack id.
  static std::string TextKey(int languagePackId);
};

}  // namespace zolt

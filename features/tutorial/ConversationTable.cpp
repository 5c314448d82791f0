/*
 * Turns the CSV text of the conversation table into records keyed by id. Read fetches each cell
 * through IntCell or TextCell, which both look it up with Cell, so a missing column and a wrong
 * type alike end in an exception that names the row.
 */
#include "features/tutorial/ConversationTable.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>
#include <string>

#include "framework/records/CSVUtility.h"

namespace zolt {

namespace {

using Value = Korvi::CSVUtility::Value;

std::string Lower(std::string s) {
  // The unsigned char parameter matters: std::tolower is undefined for negative values, which a
  // plain char can hold for non-ASCII bytes.
  std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

const Value& Cell(const Korvi::CSVUtility::Entry& row, const char* column, size_t line) {
  auto it = row.find(column);
  if (it == row.end()) throw std::runtime_error("row " + std::to_string(line) + ": no \"" + column + "\" cell");
  return it->second;
}

int IntCell(const Korvi::CSVUtility::Entry& row, const char* column, size_t line) {
  const Value& v = Cell(row, column, line);
  if (!std::holds_alternative<int32_t>(v))
    throw std::runtime_error("row " + std::to_string(line) + ": \"" + column + "\" is not a whole number");
  return std::get<int32_t>(v);
}

std::string TextCell(const Korvi::CSVUtility::Entry& row, const char* column, size_t line) {
  const Value& v = Cell(row, column, line);
  if (!std::holds_alternative<std::string>(v))
    throw std::runtime_error("row " + std::to_string(line) + ": \"" + column + "\" is not a name");
  return Lower(std::get<std::string>(v));
}

}  // namespace

void ConversationTable::Read(std::string_view csvText, std::map<int, ConversationTutorialData>& out) {
  using Data = ConversationTutorialData;
  const Korvi::CSVUtility::CSV csv = Korvi::CSVUtility::Read(csvText);
  // Row 1 stands for the column names, and the count rises before use, so the first entry is
  // reported as row 2.
  size_t line = 1;
  for (const auto& row : csv.entries) {
    ++line;
    const int id = IntCell(row, "id", line);
    const std::string layout = TextCell(row, "layout", line);
    const std::string emotion = TextCell(row, "emotion", line);
    Data d;
    // The cell is already lowercased, so "Top" matches too. Any other text, a misspelling
    // included, becomes Right without an error.
    d.Layout = layout == "left" ? Data::ConversationLayout::Left
               : layout == "top" ? Data::ConversationLayout::Top
                                 : Data::ConversationLayout::Right;
    d.Emotion = emotion == "happy" ? Data::ConversationEmotion::Happy : Data::ConversationEmotion::Idle;
    d.LanguagePackId = IntCell(row, "languagepack", line);
    // emplace never overwrites, so the earlier record stays. Ids already in the map before this
    // call count as repeats too.
    if (!out.emplace(id, d).second)
      throw std::runtime_error("row " + std::to_string(line) + ": the id " + std::to_string(id) + " is used twice");
  }
}

std::string ConversationTable::TextKey(int languagePackId) { return "tutorial_line_" + std::to_string(languagePackId); }

}  // namespace zolt

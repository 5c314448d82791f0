#pragma once
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace Korvi {

// Reads the editor-authored comma-separated tables into typed cells.
class CSVUtility {
 public:
  // A data cell: a 32-bit integer when it spells one, else a float when it spells
  // one, else its text.
  using Value = std::variant<int32_t, float, std::string>;
  using Entry = std::map<std::string, Value>;

  struct CSV {
    std::vector<std::string> header;
    std::vector<Entry> entries;
  };

  // The rules the splitter follows, as regular expressions: a comma splits when an
  // even number of double quotes follows it up to the end of the line; a line ends
  // at CR LF, LF CR, LF or CR, tried in that order.
  static constexpr std::string_view SPLIT_RE = R"(,(?=(?:[^"]*"[^"]*")*(?![^"]*")))";
  static constexpr std::string_view LINE_SPLIT_RE = "\r\n|\n\r|\n|\r";
  static constexpr char TRIM_CHARS = '"';

  // Never fails on content. Rows whose first cell is empty are skipped; cells past
  // the header's width are ignored.
  static CSV Read(std::string_view fileText);
  // Header line, then one line per entry with each value at its key's column.
  // Nothing is quoted. Throws std::out_of_range for a key missing from the header
  // and std::runtime_error when the file cannot be written.
  static void Write(const CSV& csv, const std::string& filePath);

  static std::vector<std::string_view> SplitLines(std::string_view text);
  static std::vector<std::string_view> SplitCells(std::string_view line);
  // Number recognition independent of the machine's locale: blanks around the
  // number and a leading sign are allowed; the float form also takes a decimal
  // point, an exponent, "," group separators in the integer part, NaN and Infinity.
  static std::optional<int32_t> ParseInt(std::string_view text);
  static std::optional<float> ParseFloat(std::string_view text);
  static Value ParseCell(std::string_view cell);
};

}  // namespace Korvi

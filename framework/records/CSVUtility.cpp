/*
 * Turns comma-separated text into typed rows and writes such rows back as text. Read splits the
 * text into lines and each line into cells, then ParseCell tries the integer form, the float form
 * and finally keeps the text. The splitters return views into the caller's buffer, which must
 * outlive them, while Read copies what it keeps. Header names are taken raw, quotes included, and
 * become the keys of the entries.
 */
#include "framework/records/CSVUtility.h"

#include <charconv>
#include <cmath>
#include <fmt/format.h>
#include <limits>
#include <stdexcept>

#include "engine/util/AtomicFile.h"

namespace Korvi {

namespace {

bool IsWhite(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// Trailing NUL characters are stripped along with blanks; leading ones are not.
std::string_view TrimWhite(std::string_view s) {
  size_t b = 0, e = s.size();
  while (b < e && IsWhite(s[b])) ++b;
  while (e > b && (IsWhite(s[e - 1]) || s[e - 1] == '\0')) --e;
  return s.substr(b, e - b);
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
    if (x != y) return false;
  }
  return true;
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

// A two-character break counts once, so "a\r\nb" gives two lines, while "a\n\nb" gives three with
// an empty one in the middle. The text after the last break is always added, even when empty, so
// the result has at least one line and Read can take the header from index 0.
std::vector<std::string_view> CSVUtility::SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  size_t start = 0, i = 0;
  while (i < text.size()) {
    char c = text[i];
    if (c == '\r' || c == '\n') {
      lines.push_back(text.substr(start, i - start));
      char other = c == '\r' ? '\n' : '\r';
      i += (i + 1 < text.size() && text[i + 1] == other) ? 2 : 1;
      start = i;
    } else {
      ++i;
    }
  }
  lines.push_back(text.substr(start));
  return lines;
}

// Quotes are counted up front and taken off during the scan, so the number still ahead is known at
// each comma without rescanning. In 1,"a,b",2 the first comma has two quotes ahead and splits, the
// second has one and stays, the third has none and splits. Quotes remain in the cells, and there
// is at least one cell.
std::vector<std::string_view> CSVUtility::SplitCells(std::string_view line) {
  size_t quotesLeft = 0;
  for (char c : line)
    if (c == '"') ++quotesLeft;
  std::vector<std::string_view> cells;
  size_t start = 0;
  for (size_t i = 0; i < line.size(); ++i) {
    if (line[i] == '"') {
      --quotesLeft;
    } else if (line[i] == ',' && quotesLeft % 2 == 0) {
      cells.push_back(line.substr(start, i - start));
      start = i + 1;
    }
  }
  cells.push_back(line.substr(start));
  return cells;
}

std::optional<int32_t> CSVUtility::ParseInt(std::string_view text) {
  std::string_view s = TrimWhite(text);
  bool negative = false;
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) {
    negative = s[0] == '-';
    s.remove_prefix(1);
  }
  if (s.empty()) return std::nullopt;
  int64_t value = 0;
  for (char c : s) {
    if (!IsDigit(c)) return std::nullopt;
    value = value * 10 + (c - '0');
    // Stops long digit runs before the 64-bit value can overflow. The limit is one above the int32
    // maximum so that -2147483648 can be read; the range test after the sign is applied rejects a
    // positive 2147483648.
    if (value > int64_t{std::numeric_limits<int32_t>::max()} + 1) return std::nullopt;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<int32_t>::max() || value < std::numeric_limits<int32_t>::min())
    return std::nullopt;
  return static_cast<int32_t>(value);
}

std::optional<float> CSVUtility::ParseFloat(std::string_view text) {
  std::string_view s = TrimWhite(text);
  if (EqualsIgnoreCase(s, "NaN")) return std::numeric_limits<float>::quiet_NaN();
  bool negative = false;
  std::string_view body = s;
  if (!body.empty() && (body[0] == '+' || body[0] == '-')) {
    negative = body[0] == '-';
    body.remove_prefix(1);
  }
  if (EqualsIgnoreCase(body, "Infinity")) {
    float inf = std::numeric_limits<float>::infinity();
    return negative ? -inf : inf;
  }
  // Rebuild a plain "[-]digits[.digits][e[-]digits]" for from_chars.
  std::string clean;
  clean.reserve(body.size() + 1);
  if (negative) clean.push_back('-');
  size_t i = 0;
  bool digits = false;
  // Commas are dropped wherever they follow a digit, without checking group size: both "1,234" and
  // "12,34" read as 1234.
  while (i < body.size() && (IsDigit(body[i]) || (body[i] == ',' && digits))) {
    if (body[i] != ',') {
      clean.push_back(body[i]);
      digits = true;
    }
    ++i;
  }
  if (i < body.size() && body[i] == '.') {
    clean.push_back('.');
    ++i;
    while (i < body.size() && IsDigit(body[i])) {
      clean.push_back(body[i++]);
      digits = true;
    }
  }
  if (!digits) return std::nullopt;
  int exponentSign = 0;
  if (i < body.size() && (body[i] == 'e' || body[i] == 'E')) {
    size_t j = i + 1;
    int sign = 1;
    if (j < body.size() && (body[j] == '+' || body[j] == '-')) sign = body[j++] == '-' ? -1 : 1;
    // An "e" with no digit after it is not consumed, so the whole-text check below rejects input
    // such as "5e".
    if (j < body.size() && IsDigit(body[j])) {
      clean.push_back('e');
      if (sign < 0) clean.push_back('-');
      bool nonZero = false;
      while (j < body.size() && IsDigit(body[j])) {
        nonZero = nonZero || body[j] != '0';
        clean.push_back(body[j++]);
      }
      exponentSign = nonZero ? sign : 0;
      i = j;
    }
  }
  if (i != body.size()) return std::nullopt;
  const char* first = clean.data();
  const char* last = clean.data() + clean.size();
  float f = 0;
  auto r = std::from_chars(first, last, f);
  if (r.ec == std::errc() && r.ptr == last) return f;
  if (r.ec != std::errc::result_out_of_range) return std::nullopt;
  // Beyond the float range: overflow gives infinity and underflow zero, as the
  // standard-conforming parsers of the class library do.
  double d = 0;
  // A double settles values outside the float range but inside its own, such as 1e39. Past both
  // ranges the exponent's sign decides: 1e400 gives infinity and 1e-400 zero.
  auto rd = std::from_chars(first, last, d);
  if (rd.ec == std::errc() && rd.ptr == last) return static_cast<float>(d);
  float big = exponentSign > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
  return negative ? -big : big;
}

// Outer quotes and all backslashes go before the number tests, so a quoted "12" becomes the
// integer 12. The integer test must come first because the float form accepts the same digits;
// 3000000000 does not fit 32 bits and so becomes a float. An empty cell stays an empty text.
CSVUtility::Value CSVUtility::ParseCell(std::string_view cell) {
  size_t b = 0, e = cell.size();
  while (b < e && cell[b] == TRIM_CHARS) ++b;
  while (e > b && cell[e - 1] == TRIM_CHARS) --e;
  std::string text;
  text.reserve(e - b);
  for (size_t i = b; i < e; ++i)
    if (cell[i] != '\\') text.push_back(cell[i]);
  if (auto v = ParseInt(text)) return *v;
  if (auto v = ParseFloat(text)) return *v;
  return text;
}

CSVUtility::CSV CSVUtility::Read(std::string_view fileText) {
  CSV csv;
  auto lines = SplitLines(fileText);
  for (std::string_view h : SplitCells(lines[0])) csv.header.emplace_back(h);
  for (size_t li = 1; li < lines.size(); ++li) {
    auto cells = SplitCells(lines[li]);
    // This also drops the empty line left by a trailing line break. A first cell holding just a
    // pair of quotes is not empty here, since quotes are still in place.
    if (cells[0].empty()) continue;
    Entry entry;
    // A short row leaves its missing columns out of the entry. When a header name repeats, the
    // last column read wins.
    size_t n = std::min(cells.size(), csv.header.size());
    for (size_t j = 0; j < n; ++j) entry[csv.header[j]] = ParseCell(cells[j]);
    csv.entries.push_back(std::move(entry));
  }
  return csv;
}

void CSVUtility::Write(const CSV& csv, const std::string& filePath) {
  // The whole text is built in memory first, so a key missing from the header throws before the
  // file is touched.
  std::string out = fmt::format("{}\n", fmt::join(csv.header, ","));
  for (const Entry& entry : csv.entries) {
    // One empty text per column, so columns the entry has no key for come out as empty cells in
    // the right place.
    std::vector<std::string> row(csv.header.size());
    for (const auto& [key, value] : entry) {
      size_t col = csv.header.size();
      for (size_t j = 0; j < csv.header.size(); ++j)
        if (csv.header[j] == key) col = j;
      if (col == csv.header.size()) throw std::out_of_range("The given key '" + key + "' was not present in the header.");
      row[col] = std::visit(
          [](const auto& v) -> std::string {
            if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>) return v;
            else return fmt::format("{}", v);
          },
          value);
    }
    out += fmt::format("{}\n", fmt::join(row, ","));
  }
  std::string error;
  if (!engine::WriteFileAtomically(filePath, out, &error)) throw std::runtime_error(error);
}

}  // namespace Korvi

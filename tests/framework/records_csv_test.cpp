// GCC 12 reports a false maybe-uninitialized inside libstdc++'s <regex> when
// building with the sanitizers; the regex here only cross-checks the splitter.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <random>
#include <regex>
#include <sstream>

#include "framework/records/CSVUtility.h"
#include "save_test_support.h"

namespace zolt_test {
namespace {

using Korvi::CSVUtility;
using Value = CSVUtility::Value;

// Three lines follow the header's break point, but one entry results: the blank line and ",orphan"
// both have an empty first cell.
TEST(CSVUtility, ReadsQuotedCommasAndSkipsRowsWithoutFirstCell) {
  auto csv = CSVUtility::Read("id,name\n1,\"Hello, world\"\n\n,orphan\n");
  EXPECT_EQ(csv.header, (std::vector<std::string>{"id", "name"}));
  ASSERT_EQ(csv.entries.size(), 1u);
  EXPECT_EQ(csv.entries[0].at("id"), Value(int32_t{1}));
  EXPECT_EQ(csv.entries[0].at("name"), Value(std::string("Hello, world")));
}

TEST(CSVUtility, CellTyping) {
  struct Case {
    const char* cell;
    Value expected;
  };
  // The expected type counts as much as the number. Value is a variant, and variants holding
  // different alternatives compare unequal, so "3." must give the float 3 and not the integer. The
  // lowest integer is written as a subtraction because the literal 2147483648 does not fit in 32
  // bits.
  const Case cases[] = {
      {"0012", int32_t{12}},
      {"-7", int32_t{-7}},
      {" +42 ", int32_t{42}},
      {"2147483647", int32_t{2147483647}},
      {"-2147483648", int32_t{-2147483647 - 1}},
      {"2147483648", 2147483648.0f},  // beyond 32 bits: a float
      {"1.5", 1.5f},
      {"-.25", -0.25f},
      {"3.", 3.0f},
      {"1e3", 1000.0f},
      {"2.5E-1", 0.25f},
      {"\"1,000.5\"", 1000.5f},  // group separators in the integer part
      {"\"\"7\"\"", int32_t{7}},  // every leading and trailing quote goes
      {"a\\b", std::string("ab")},  // backslashes are removed
      {"12\\3", int32_t{123}},
      {"1.2.3", std::string("1.2.3")},
      {"1e", std::string("1e")},
      {".", std::string(".")},
      {"0x10", std::string("0x10")},
      {",5", std::string(",5")},
      {"text", std::string("text")},
      {"", std::string("")},
      {"-Infinity", -INFINITY},
  };
  for (const Case& c : cases) EXPECT_EQ(CSVUtility::ParseCell(c.cell), c.expected) << "cell: " << c.cell;
  // Kept out of the table because NaN compares unequal even to itself.
  auto nan = CSVUtility::ParseCell("NaN");
  ASSERT_TRUE(std::holds_alternative<float>(nan));
  EXPECT_TRUE(std::isnan(std::get<float>(nan)));
}

TEST(CSVUtility, HeaderVerbatimWidthAndRepeatedNames) {
  // Mixes three kinds of line break. The first row has four cells for three columns: the 4 has no
  // column and is dropped, and b receives 2 and then 3, leaving two keys.
  auto csv = CSVUtility::Read("\"a\",b,b\r\n1,2,3,4\n\r5\r6,7");
  EXPECT_EQ(csv.header, (std::vector<std::string>{"\"a\"", "b", "b"}));
  ASSERT_EQ(csv.entries.size(), 3u);
  EXPECT_EQ(csv.entries[0].size(), 2u);
  EXPECT_EQ(csv.entries[0].at("\"a\""), Value(int32_t{1}));
  EXPECT_EQ(csv.entries[0].at("b"), Value(int32_t{3})) << "the later column wins";
  EXPECT_EQ(csv.entries[1].size(), 1u) << "a short row lacks the later keys";
  // The row "6,7" ends before the second b column, so the 7 from the first one stays.
  EXPECT_EQ(csv.entries[2].at("b"), Value(int32_t{7}));
}

TEST(CSVUtility, LineBreaksPairGreedily) {
  EXPECT_EQ(CSVUtility::SplitLines("a\r\nb\n\rc\nd\re"), (std::vector<std::string_view>{"a", "b", "c", "d", "e"}));
  // Pairing runs from the left: "\n\r" is taken as one break, which leaves the last "\n" as a
  // second break with an empty line between them.
  EXPECT_EQ(CSVUtility::SplitLines("a\n\r\nb"), (std::vector<std::string_view>{"a", "", "b"}));
  EXPECT_EQ(CSVUtility::SplitLines(""), (std::vector<std::string_view>{""}));
}

// The splitter must agree with the documented expression on any line.
TEST(CSVUtility, SplitterMatchesTheRegularExpression) {
  const std::regex re{std::string(CSVUtility::SPLIT_RE)};
  // A fixed seed gives the same 2000 lines on each run, so a mismatch can be reproduced.
  std::mt19937 gen(3);
  const char alphabet[] = {'a', ',', '"', ' ', '\\', '1'};
  for (int n = 0; n < 2000; ++n) {
    std::string line;
    // Lengths run from 0 to 13, so empty lines are covered too.
    int len = static_cast<int>(gen() % 14);
    for (int i = 0; i < len; ++i) line.push_back(alphabet[gen() % sizeof(alphabet)]);
    std::vector<std::string> expected;
    // Submatch -1 selects the text between matches, which turns the iterator into a splitter. A
    // line without a match comes back whole, so an empty line still gives one empty piece.
    std::sregex_token_iterator it(line.begin(), line.end(), re, -1), end;
    for (; it != end; ++it) expected.push_back(*it);
    // The token iterator drops an empty last piece after a match, which the splitter keeps (a
    // final comma always splits: no quotes follow it).
    if (!line.empty() && line.back() == ',') expected.emplace_back();
    std::vector<std::string> actual;
    for (auto c : CSVUtility::SplitCells(line)) actual.emplace_back(c);
    EXPECT_EQ(actual, expected) << "line: " << line;
  }
}

TEST(CSVUtility, LongLinesDoNotBreakTheSplitter) {
  std::string line(200000, 'x');
  // Every seventh character is replaced, in the repeating order comma, quote, quote: index 0 gives
  // a comma, 7 and 14 give quotes, 21 a comma again.
  for (size_t i = 0; i < line.size(); i += 7) line[i] = i % 3 == 0 ? ',' : '"';
  auto cells = CSVUtility::SplitCells(line);
  EXPECT_FALSE(cells.empty());
  auto csv = CSVUtility::Read("h\n" + line);
  // There is a single data line, so one entry is the most it can give, and none if its first cell
  // is empty.
  EXPECT_LE(csv.entries.size(), 1u);
}

TEST(CSVUtility, WritePlacesValuesByHeaderAndRejectsUnknownKeys) {
  TempDir dir;
  const std::string path = (dir.path() / "out.csv").string();
  CSVUtility::CSV csv;
  csv.header = {"id", "name", "w"};
  // Keys are listed out of column order on purpose; the header decides the output, giving
  // "3,x,0.5".
  csv.entries.push_back({{"name", std::string("x")}, {"id", int32_t{3}}, {"w", 0.5f}});
  // Missing keys become empty cells, giving ",,2". Read would skip such a row, because its first
  // cell is empty.
  csv.entries.push_back({{"w", 2.0f}});
  CSVUtility::Write(csv, path);
  std::ifstream in(path);
  std::stringstream ss;
  ss << in.rdbuf();
  EXPECT_EQ(ss.str(), "id,name,w\n3,x,0.5\n,,2\n");

  csv.entries.push_back({{"unknown", int32_t{1}}});
  EXPECT_THROW(CSVUtility::Write(csv, path), std::out_of_range);
}

}  // namespace
}  // namespace zolt_test

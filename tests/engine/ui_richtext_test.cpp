/*
 * Table-driven tests of the rich text parser, which need neither engine nor canvas. A case pairs
 * markup with the runs it should give at base size 40 in white, and one parameterised test
 * compares the parsed runs with them field by field. New markup rules are therefore covered by
 * adding a row.
 */
#include <gtest/gtest.h>

#include "engine/ui/RichText.h"

using namespace engine;

namespace {

using K = RichTextRun::Kind;

// The default arguments are what a plain text run holds: no sprite index, no sprite name, not
// bold. A row spells out only what differs.
struct Expect {
  Expect(K k, std::string t, float s, Color c, int sp = -1, std::string sn = "", bool b = false)
      : kind(k), text(std::move(t)), size(s), color(c), sprite(sp), spriteName(std::move(sn)), bold(b) {}
  K kind;
  std::string text;
  float size;
  Color color;
  int sprite;
  std::string spriteName;
  bool bold;
};

// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters and digits.
struct Case {
  const char* name;
  std::string markup;
  std::vector<Expect> runs;
};

const Color W = Color::White();
const Color Red{1, 0, 0, 1};
// Hex 80 is 128 of 255, about 0.502 and not one half; the colour is compared exactly.
const Color HalfGreen{0, 1, 0, 128.0f / 255.0f};

class RichTextCases : public ::testing::TestWithParam<Case> {};

TEST_P(RichTextCases, ParsesIntoRuns) {
  const Case& c = GetParam();
  auto runs = ParseRichText(c.markup, 40, W);
  // This has to stop the test: with fewer expected runs than parsed ones, the loop would index
  // past the end of the expected list.
  ASSERT_EQ(runs.size(), c.runs.size()) << c.markup;
  for (size_t i = 0; i < runs.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(runs[i].kind, c.runs[i].kind);
    EXPECT_EQ(runs[i].text, c.runs[i].text);
    EXPECT_FLOAT_EQ(runs[i].fontSize, c.runs[i].size);
    EXPECT_EQ(runs[i].color, c.runs[i].color);
    EXPECT_EQ(runs[i].spriteIndex, c.runs[i].sprite);
    EXPECT_EQ(runs[i].spriteName, c.runs[i].spriteName);
    EXPECT_EQ(runs[i].bold, c.runs[i].bold);
  }
}

// Closing a tag undoes that tag alone, even out of order: after "</color>" the b is white but
// still size 50. A malformed or unknown tag stays as literal text, whereas a stray closing tag
// vanishes and leaves its neighbours joined in one run. A tag left open applies to the end.
INSTANTIATE_TEST_SUITE_P(
    Markup, RichTextCases,
    ::testing::Values(
        Case{"plain", "Hello", {{K::Text, "Hello", 40, W}}},
        Case{"size", "a<size=60>b</size>c", {{K::Text, "a", 40, W}, {K::Text, "b", 60, W}, {K::Text, "c", 40, W}}},
        Case{"colorRgb", "<color=#FF0000>x</color>y", {{K::Text, "x", 40, Red}, {K::Text, "y", 40, W}}},
        Case{"colorRgba", "<color=#00FF0080>g</color>", {{K::Text, "g", 40, HalfGreen}}},
        Case{"quotedColor", "<color=\"#FF0000\">x", {{K::Text, "x", 40, Red}}},
        Case{"nested", "<size=50><color=#FF0000>a</color>b</size>",
             {{K::Text, "a", 50, Red}, {K::Text, "b", 50, W}}},
        Case{"closedOutOfOrder", "<color=#FF0000><size=50>a</color>b</size>c",
             {{K::Text, "a", 50, Red}, {K::Text, "b", 50, W}, {K::Text, "c", 40, W}}},
        Case{"spriteIndex", "<sprite=0> 120", {{K::Sprite, "", 40, W, 0}, {K::Text, " 120", 40, W}}},
        Case{"spriteName", "x<sprite name=\"coin\">", {{K::Text, "x", 40, W}, {K::Sprite, "", 40, W, -1, "coin"}}},
        Case{"spriteUnquoted", "<sprite name=gem>", {{K::Sprite, "", 40, W, -1, "gem"}}},
        Case{"spriteInSize", "<size=20><sprite=3></size>", {{K::Sprite, "", 20, W, 3}}},
        Case{"bold", "<b>B</b>n", {{K::Text, "B", 40, W, -1, "", true}, {K::Text, "n", 40, W}}},
        Case{"lineBreak", "a\nb", {{K::Text, "a", 40, W}, {K::LineBreak, "", 40, W}, {K::Text, "b", 40, W}}},
        Case{"unknownTagIsText", "<u>x</u>", {{K::Text, "<u>x</u>", 40, W}}},
        Case{"badColorIsText", "<color=red>x", {{K::Text, "<color=red>x", 40, W}}},
        Case{"badSizeIsText", "<size=big>x", {{K::Text, "<size=big>x", 40, W}}},
        Case{"negativeSpriteIsText", "<sprite=-1>", {{K::Text, "<sprite=-1>", 40, W}}},
        Case{"unclosedBracket", "a < b", {{K::Text, "a < b", 40, W}}},
        Case{"bracketBeforeTag", "1<2<size=50>x", {{K::Text, "1<2", 40, W}, {K::Text, "x", 50, W}}},
        Case{"strayCloseDropped", "a</size>b", {{K::Text, "ab", 40, W}}},
        Case{"empty", "", {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RichText, PlainTextDropsMarkupKeepsBreaks) {
  auto runs = ParseRichText("<color=#FF0000>Day</color> <sprite=0>\n<size=10>3</size>", 40, W);
  // The sprite adds nothing, but the space before it stays, hence "Day" followed by a space and
  // the break.
  EXPECT_EQ(PlainText(runs), "Day \n3");
}

}  // namespace

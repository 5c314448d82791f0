#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "engine/render/FontFaces.h"
#include "engine/render/TextMetrics.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "engine/ui/VerticalLayoutGroup.h"

using namespace engine;

namespace {

// Every code point 10 units wide at size 20, lines 24 high: break points are exact.
const FixedAdvanceTextMeasure kTen(0.5f, 1.2f);

// A line as text, inline sprites as '#'.
std::string Show(const TextLine& l) {
  std::string out;
  for (auto& r : l.runs) out += r.kind == RichTextRun::Kind::Sprite ? std::string("#") : r.text;
  return out;
}

struct WrapCase {
  const char* name;
  std::string markup;
  float width;
  std::vector<std::string> lines;
};

class WrapCases : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapCases, BreaksWhereTheLineRulesAllow) {
  const WrapCase& c = GetParam();
  TextLayoutOptions o;
  o.maxWidth = c.width;
  o.baseFontSize = 20;
  auto lines = LayoutText(ParseRichText(c.markup, 20, Color::White()), o, kTen);
  std::vector<std::string> got;
  for (auto& l : lines) got.push_back(Show(l));
  EXPECT_EQ(got, c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Text, WrapCases,
    ::testing::Values(
        // The space at a soft break is dropped, so "the quick" fits in exactly 90.
        WrapCase{"latin", "the quick brown fox", 100, {"the quick", "brown fox"}},
        WrapCase{"exactFit", "ab cd", 50, {"ab cd"}},
        // Korean breaks between words, never between the syllables of one; a word
        // wider than the line is still cut.
        WrapCase{"hangul", "가나다 라마바 사아", 50, {"가나다", "라마바", "사아"}},
        WrapCase{"hangulSentence", "나는 집이야. 게임하는 법을 알려 줄게.", 90,
                 {"나는 집이야.", "게임하는 법을", "알려 줄게."}},
        WrapCase{"hangulLongWord", "가나다라마바", 40, {"가나다라", "마바"}},
        // No spaces: breaks between ideographs, never before the full stop.
        WrapCase{"cjk", "日本語の文章です。", 40, {"日本語の", "文章で", "す。"}},
        // A word wider than the line is cut; what follows it joins the last piece.
        WrapCase{"longWord", "a abcdefghij b", 40, {"a", "abcd", "efgh", "ij b"}},
        WrapCase{"leadingSpaces", "   abcdef", 40, {"   a", "bcde", "f"}},
        WrapCase{"narrowerThanAGlyph", "abc", 5, {"a", "b", "c"}},
        // A combining mark stays with its letter when a word is cut.
        WrapCase{"combining", "abe\u0301cd", 30, {"abe\u0301", "cd"}},
        // Hard breaks keep empty lines, including a trailing one.
        WrapCase{"newlines", "ab\n\ncd\n", 1000, {"ab", "", "cd", ""}},
        WrapCase{"newlineAndWrap", "aa bb\ncc", 30, {"aa", "bb", "cc"}},
        // Tags inside a word do not make a break point.
        WrapCase{"tagInWord", "<color=#FF0000>re</color>d green", 50, {"red", "green"}},
        WrapCase{"sizedWord", "a <size=40>bb</size> c", 60, {"a bb", "c"}},
        WrapCase{"sprite", "ab <sprite=0> cd", 50, {"ab #", "cd"}},
        WrapCase{"unbounded", "the quick brown fox", INFINITY, {"the quick brown fox"}},
        WrapCase{"empty", "", 100, {""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextWrap, LinesKeepTheirRunsStylesAndHeights) {
  TextLayoutOptions o;
  o.maxWidth = 50;
  o.baseFontSize = 20;
  auto lines = LayoutText(ParseRichText("<color=#FF0000>re</color>d <size=40>bb</size>", 20, Color::White()), o, kTen);
  ASSERT_EQ(lines.size(), 2u);
  ASSERT_EQ(lines[0].runs.size(), 2u);
  EXPECT_EQ(lines[0].runs[0].color, Color(1, 0, 0, 1));
  EXPECT_EQ(lines[0].runs[1].text, "d");  // the trailing space left with the break
  EXPECT_FLOAT_EQ(lines[0].width, 30);
  EXPECT_FLOAT_EQ(lines[0].height, 24);
  EXPECT_FLOAT_EQ(lines[1].width, 40);
  EXPECT_FLOAT_EQ(lines[1].height, 48);  // the taller run sets the line
}

class TextWrapUi : public ::testing::Test, protected uitest::UiFixture {
 protected:
  void TearDown() override { TextMeasure::Install(nullptr); }
  Text& Label(RectTransform& rt, const std::string& s) {
    auto& t = rt.gameObject().AddComponent<Text>();
    t.SetFontSize(20);
    t.SetText(s);
    t.SetWordWrap(true);
    t.SetAlignment(TextAnchor::UpperLeft);
    return t;
  }
};

TEST_F(TextWrapUi, DrawsEachWrappedLineAtItsPlace) {
  TextMeasure::Install(&kTen);
  auto& rt = Box(*canvasGo, "label", {0, 0}, {100, 200});  // x 490..590, y 860..1060
  Label(rt, "the quick brown fox");
  backend.Step();
  std::vector<const DrawCommand*> texts;
  for (auto* c : DrawnSorted())
    if (c->kind == DrawKind::Text) texts.push_back(c);
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0]->text, "the quick");
  EXPECT_EQ(texts[1]->text, "brown fox");
  EXPECT_FLOAT_EQ(texts[0]->center.y, 1060 - 12);
  EXPECT_FLOAT_EQ(texts[1]->center.y, 1060 - 36);
}

TEST_F(TextWrapUi, FitterAndGroupReadTheWrappedHeight) {
  TextMeasure::Install(&kTen);
  // A fitter on the label itself: three lines at its width of 100.
  auto& rt = Box(*canvasGo, "label", {0, 0}, {100, 10});
  auto& text = Label(rt, "the quick brown fox jumps");
  auto& fit = rt.gameObject().AddComponent<ContentSizeFitter>();
  fit.verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  LayoutRebuilder::ForceRebuildLayoutImmediate(rt);
  EXPECT_EQ(rt.size(), Vec2(100, 3 * 24));
  EXPECT_FLOAT_EQ(text.PreferredSize().x, 250);  // unwrapped width
  EXPECT_FLOAT_EQ(text.PreferredHeight(1000), 24);
  text.SetWordWrap(false);
  EXPECT_FLOAT_EQ(text.PreferredHeight(100), 24);

  // A column that sets its children's widths and fits its height around them:
  // one rebuild gives the height of the text wrapped at the width it was given.
  auto& col = Box(*canvasGo, "col", {0, 0}, {60, 10});
  auto& v = col.gameObject().AddComponent<VerticalLayoutGroup>();
  v.childControlWidth = v.childControlHeight = true;
  v.childForceExpandWidth = true;
  v.childForceExpandHeight = false;
  col.gameObject().AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  auto& child = Box(col.gameObject(), "child", {}, {500, 10});
  Label(child, "aa bb cc dd");
  LayoutRebuilder::ForceRebuildLayoutImmediate(col);
  EXPECT_FLOAT_EQ(child.size().x, 60);
  EXPECT_FLOAT_EQ(child.size().y, 2 * 24);
  EXPECT_FLOAT_EQ(col.size().y, 2 * 24);
}

TEST(TextFonts, HeadlessMeasuresWithTheFontFilesAndTheirFallback) {
  auto fonts = FontTextMeasure::FromPaths(FontFaces::DefaultPaths());
  ASSERT_NE(fonts, nullptr) << "no font file: install fonts-dejavu-core and fonts-nanum";
  EXPECT_GT(fonts->LineWidth("WWWW", 40), fonts->LineWidth("iiii", 40));
  // Latin from the first face, Hangul from the fallback, unknown code points dropped.
  auto placed = fonts->Place("a\xea\xb0\x80\xf4\x8f\xbf\xbd" "b", 40);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_EQ(placed[0].face, 0);
  EXPECT_EQ(placed[1].codePoint, U'\uAC00');
  EXPECT_EQ(placed[1].face, 1);
  EXPECT_GT(placed[1].advance, 0);
  EXPECT_EQ(placed[2].codePoint, U'b');
  EXPECT_FLOAT_EQ(placed[2].x, placed[1].x + placed[1].advance);
  EXPECT_NEAR(placed[2].x + placed[2].advance, fonts->LineWidth("a\xea\xb0\x80\xf4\x8f\xbf\xbd" "b", 40), 1e-3f);
  // Metrics scale linearly with the size.
  EXPECT_FLOAT_EQ(fonts->LineHeight(80), 2 * fonts->LineHeight(40));
  EXPECT_NEAR(fonts->LineWidth("Zolt", 80), 2 * fonts->LineWidth("Zolt", 40), 1e-3f);
  // Without any font file, no measure is made (the default falls back to fixed advances).
  EXPECT_EQ(FontTextMeasure::FromPaths({"/nonexistent/font.ttf"}), nullptr);
}

}  // namespace

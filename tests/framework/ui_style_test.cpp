/*
 * Checks the shared look of the UI: palette contrast, text fitting, button states, layout, icons
 * and generated shapes. The palette and shape tests work on values and pixels alone, while the
 * widget tests build elements on a 1080 by 1920 canvas, step the engine and read back what it
 * would draw. Steps come between a change and its check where the look depends on the widget's
 * state. The icon list is shared by the whole program, so the icon tests clear it before relying
 * on what it holds.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/assets/ContentError.h"
#include "engine/assets/ContentLoader.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/style/Icons.h"
#include "framework/ui/style/Style.h"
#include "framework/ui/style/UiKit.h"

using namespace zolt;
using engine::Color;

namespace {

// A button shows its state through the tint, which multiplies the graphic's own colour, so neither
// value alone tells what is on screen.
engine::Color Drawn(const engine::Graphic& g) {
  const Color c = g.color(), t = g.tint();
  return {c.r * t.r, c.g * t.g, c.b * t.b, c.a * t.a};
}

// The tolerance is about half a step of an 8-bit channel (1/255 is about 0.0039). Alpha is not
// compared.
void ExpectColor(Color want, Color got) {
  EXPECT_NEAR(want.r, got.r, 0.002f);
  EXPECT_NEAR(want.g, got.g, 0.002f);
  EXPECT_NEAR(want.b, got.b, 0.002f);
}

// Wrapped text is measured at the width of its rectangle, other text at a width so large that it
// does not break for lack of room.
float WidestLine(const engine::Text& t) {
  float w = 0;
  for (auto& l : t.LayoutAt(t.wordWrap() ? const_cast<engine::Text&>(t).rectTransform().rect().w : 1e9f))
    w = std::max(w, l.width);
  return w;
}

class StyleTest : public ::testing::Test {
 protected:
  StyleTest() : backend({"", 1, false}) {
    root = &backend.engine().CreateObject("UI");
    root->AddComponent<engine::Canvas>();
    // Puts the middle of the canvas at (540, 960), where the button test presses to hit a button
    // placed at {0, 0}.
    engine::RectTransform::Ensure(*root).SetSizeDelta({1080, 1920});
  }
  void Press(engine::Vec2 p) {
    backend.PointerDown(p);
    backend.Step();
  }
  void Release() {
    backend.PointerUp();
    backend.Step();
  }
  engine::HeadlessBackend backend;
  engine::GameObject* root = nullptr;
};

// Every text colour against every surface it is meant to sit on.
TEST(StylePalette, TextColoursReadOnTheirSurfaces) {
  using namespace style::color;
  struct Pair {
    const char* name;
    Color text, surface;
  };
  const Pair pairs[] = {
      {"text/background", kText, kBackground},         {"text/surface", kText, kSurface},
      {"text/raised", kText, kRaised},                 {"text/secondary", kText, kSecondary},
      {"text/secondary pressed", kText, kSecondaryPressed},
      {"muted/background", kMutedText, kBackground},   {"muted/surface", kMutedText, kSurface},
      {"muted/raised", kMutedText, kRaised},           {"accent/background", kAccent, kBackground},
      {"accent/surface", kAccent, kSurface},           {"accent/raised", kAccent, kRaised},
      {"on primary", kTextOnPrimary, kPrimary},        {"on primary pressed", kTextOnPrimary, kPrimaryPressed},
      {"on success", kTextOnPrimary, kSuccess},        {"on danger", kTextOnPrimary, kDanger},
      {"on danger pressed", kTextOnPrimary, kDangerPressed},
      {"on accent", kTextOnAccent, kAccent},           {"on accent pressed", kTextOnAccent, kAccentPressed},
      {"disabled", kDisabledText, kDisabled},
      {"text on dimmed surface", kText, style::Over(kBackdrop, kSurface)},
  };
  // The ratio runs from 1 for equal colours to 21 for black on white, and 4.5 is the floor for
  // text of normal size. Large letters get by with 3.
  for (const Pair& p : pairs) EXPECT_GE(style::Contrast(p.text, p.surface), 4.5f) << p.name;
  // The logo's large letters on each block colour.
  for (const Color block : kBlocks) EXPECT_GE(style::Contrast(kTextOnAccent, block), 3.0f);
  // And every button kind's label on its own fill.
  for (auto kind : {style::ButtonKind::Primary, style::ButtonKind::Secondary, style::ButtonKind::Accent,
                    style::ButtonKind::Danger}) {
    // Checks the looks that buttons really use, so a kind that pairs its colours differently from
    // the table above is still covered.
    const style::ButtonLook look = style::LookOf(kind);
    EXPECT_GE(style::Contrast(look.text, look.fill), 4.5f) << static_cast<int>(kind);
    EXPECT_GE(style::Contrast(look.text, look.pressed), 4.5f) << static_cast<int>(kind);
  }
}

TEST(StylePalette, ContrastMatchesKnownRatios) {
  // With relative luminance 1 for white and 0 for black, the ratio is (1 + 0.05) / (0 + 0.05) =
  // 21. Swapping the arguments changes nothing, because the lighter colour goes on top.
  EXPECT_NEAR(style::Contrast(Color::White(), Color::Black()), 21.0f, 0.01f);
  EXPECT_NEAR(style::Contrast(Color::Black(), Color::White()), 21.0f, 0.01f);
  // This grey comes out just under 4.5, so it would fail the floor used for the palette.
  EXPECT_NEAR(style::Contrast(style::Rgb(0x777777), Color::White()), 4.48f, 0.02f);
  // The top layer is the first argument. Half-transparent white over black gives 0.5, and 0x80 /
  // 255 is 0.50196, which just fits the tolerance; blending in linear light would give a much
  // lighter grey.
  ExpectColor(style::Rgb(0x808080), style::Over(Color(1, 1, 1, 0.5f), Color::Black()));
}

TEST_F(StyleTest, LabelShrinksToStayInsideItsBox) {
  struct Case {
    const char* text;
    engine::Vec2 box;
    bool wrap;
    bool shrinks;
  };
  const Case cases[] = {
      {"OK", {300, 100}, false, false},
      {"A LABEL TOO LONG FOR IT", {300, 100}, false, true},
      {"FAR TOO LONG FOR ITS BOX AT ANY SIZE ONE COULD STILL READ", {300, 100}, false, true},
      {"1,234,567", {150, 80}, false, true},
      {"a message of many words that wraps over several lines and more lines still", {400, 120}, true, true},
  };
  for (const Case& c : cases) {
    engine::Text& t = style::Label(*root, "label", {0, 0}, c.box, style::Font::Heading);
    t.SetWordWrap(c.wrap);
    t.SetText(c.text);
    // The fitted size is worked out from the text and the box, while fontSize keeps the size asked
    // for. The checks below rely on the two being separate.
    const float fitted = t.FittedFontSize();
    EXPECT_EQ(c.shrinks, fitted < style::type::kHeading) << c.text;
    // Half a unit of slack allows for rounding in the measured widths and heights.
    EXPECT_LE(WidestLine(t), c.box.x + 0.5f) << c.text;
    EXPECT_LE(t.PreferredHeight(c.box.x), c.box.y + 0.5f) << c.text;
    // The size it started from is kept: a shorter text grows back.
    EXPECT_EQ(style::type::kHeading, t.fontSize());
    // A single letter fits with room to spare, so the full size must come back after a text that
    // had to shrink.
    t.SetText("A");
    EXPECT_EQ(style::type::kHeading, t.FittedFontSize()) << c.text;
  }
}

TEST_F(StyleTest, ButtonDrawsItsPressedAndDisabledLooks) {
  style::StyledButton b =
      style::MakeButton(*root, "Play", {0, 0}, {400, 160}, {.kind = style::ButtonKind::Primary, .text = "PLAY"});
  int clicks = 0;
  // Counts clicks across the whole test: one while the button is interactable, and no more from
  // the press made while it is disabled.
  b.button->onClick.AddListener([&] { ++clicks; });
  backend.Step();
  ExpectColor(style::color::kPrimary, Drawn(*b.background));
  ExpectColor(style::color::kTextOnPrimary, Drawn(*b.label));
  EXPECT_EQ("PLAY", b.label->text());

  Press({540, 960});
  // The pressed look is read before the release, since letting go brings the normal fill back.
  ExpectColor(style::color::kPrimaryPressed, Drawn(*b.background));
  Release();
  EXPECT_EQ(1, clicks);
  ExpectColor(style::color::kPrimary, Drawn(*b.background));

  // Making a button non-interactable changes its look and blocks clicks. That differs from
  // switching the component off, which leaves the fill as it was.
  b.button->SetInteractable(false);
  backend.Step();
  ExpectColor(style::color::kDisabled, Drawn(*b.background));
  ExpectColor(style::color::kDisabledText, Drawn(*b.label));
  Press({540, 960});
  Release();
  EXPECT_EQ(1, clicks);
  b.button->SetInteractable(true);
  backend.Step();
  ExpectColor(style::color::kTextOnPrimary, Drawn(*b.label));

  // Screens switch a button's component off while a popup runs: it keeps its look.
  b.button->SetEnabled(false);
  backend.Step();
  ExpectColor(style::color::kPrimary, Drawn(*b.background));
}

TEST_F(StyleTest, RoundedShapesDrawNineSlicedAndIconsWhole) {
  style::MakePanel(*root, "Panel", {0, 0}, {800, 300});
  style::Icon(*root, "Icon", {0, 400}, 96, style::icon::kStar);
  backend.Step();
  // Counts sprite commands by kind. Exactly one of each means that the panel is drawn as a single
  // stretched sprite and the icon as a plain one.
  int sliced = 0, whole = 0;
  for (const engine::DrawCommand& c : engine::Renderer::Current()->lastFrame().commands()) {
    if (c.kind != engine::DrawKind::Sprite) continue;
    (c.sliced ? sliced : whole) += 1;
  }
  EXPECT_EQ(1, sliced);
  EXPECT_EQ(1, whole);
}

TEST_F(StyleTest, ButtonCentresItsIconAndLabelInsideItsPadding) {
  // Moves an element's own rectangle by its anchored position, which gives coordinates relative to
  // the button's centre. The button itself sits at {0, 0}, so its rectangle needs no such shift.
  auto canvasRect = [](engine::Graphic& g) {
    engine::RectF r = g.rectTransform().rect();
    const engine::Vec2 at = g.rectTransform().anchoredPosition();
    return engine::RectF{r.x + at.x, r.y + at.y, r.w, r.h};
  };
  // Covers a short label, a middling one and one that has to shrink, because the place of the pair
  // depends on the width of the text.
  for (const char* text : {"OK", "OPTIONS", "A LABEL FAR LONGER THAN ITS BUTTON"}) {
    style::StyledButton b =
        style::MakeButton(*root, "Button", {0, 0}, {360, 120}, {.text = text, .icon = style::icon::kOptions});
    ASSERT_NE(nullptr, b.icon);
    backend.Step();
    const engine::RectF button = b.background->rectTransform().rect();
    const engine::RectF icon = canvasRect(*b.icon), label = canvasRect(*b.label);
    const float textWidth = WidestLine(*b.label);
    // The text is centred in its box, so half the spare width lies to its left. A box starting at
    // -100 and 200 wide with 120 of text gives -100 + 40 = -60.
    const float textLeft = label.x + (label.w - textWidth) * 0.5f;
    EXPECT_GE(icon.x, button.x + style::kPadding - 0.5f) << text;
    EXPECT_LE(icon.x + icon.w, textLeft) << text;
    EXPECT_LE(label.x + label.w, button.x + button.w - style::kPadding + 0.5f) << text;
    EXPECT_LE(textWidth, label.w + 0.5f) << text;
    // The middle of the span from the icon's left edge to the text's right edge must be the
    // button's centre. An icon starting at -90 and text ending at 90 average to 0.
    EXPECT_NEAR(0, (icon.x + textLeft + textWidth) * 0.5f, 1) << text << ": the pair sits centred";
    // Destruction takes effect with the step that follows, so the next label starts on an empty
    // canvas.
    engine::Engine::Current()->Destroy(b.object());
    backend.Step();
  }
}

TEST_F(StyleTest, CounterHoldsSevenDigitsWithoutShrinkingOrMoving) {
  style::Counter c = style::MakeCounter(*root, "Coins", {0, 0}, style::icon::kCoin);
  const float width = c.background->rectTransform().rect().w;
  // The shortest value, one with a separator and the widest allowed must share one size and one
  // width, so a counter does not jump as its number grows.
  for (const char* value : {"0", "1,310", "9,999,999"}) {
    c.value->SetText(value);
    EXPECT_EQ(style::type::kBody, c.value->FittedFontSize()) << value;
    EXPECT_EQ(width, c.background->rectTransform().rect().w) << value;
    EXPECT_EQ(width, style::CounterWidth(style::Font::Body));
  }
}

TEST(StyleIcons, ListErrorsNameTheFileAndTheEntry) {
  struct Case {
    const char* json;
    const char* field;
  };
  // In order: a list of the wrong type, an empty name, a repeated name, an image that does not
  // exist and a file that is not an image. For the repeat, the later entry is the one reported.
  const Case cases[] = {
      {R"({"icons": {}})", "icons"},
      {R"({"icons": [{"name": "", "image": "ui/icons/close.png"}]})", "icons[0].name"},
      {R"({"icons": [{"name": "close", "image": "ui/icons/close.png"}, {"name": "close", "image": "ui/icons/check.png"}]})",
       "icons[1].name"},
      {R"({"icons": [{"name": "close", "image": "ui/icons/none.png"}]})", "icons[0].image"},
      {R"({"icons": [{"name": "close", "image": "shapes.json"}]})", "icons[0].image"},
  };
  // The checks that \"close\" is absent would mean nothing if an earlier load had left the icon in
  // place.
  style::Icons::Clear();
  for (const Case& c : cases) {
    try {
      // The path passed here is the file name that the error must report; the JSON itself comes
      // from the string.
      style::Icons::FromContent(engine::ContentLoader::ParseJson(c.json, "content/ui/icons.json"));
      // Reached when a bad list was accepted without an exception, which has to count as a
      // failure.
      ADD_FAILURE() << c.json;
    } catch (const engine::ContentError& e) {
      EXPECT_EQ("content/ui/icons.json", e.file()) << c.json;
      EXPECT_EQ(c.field, e.field()) << c.json;
    }
    // In two of the cases \"close\" appears more than once or with a bad image; in the repeated
    // one its first entry is valid, so this shows that loading is all or nothing.
    EXPECT_FALSE(style::Icons::Has("close")) << "a bad list keeps nothing";
  }
}

TEST(StyleIcons, TheShippedListLoadsEveryIconTheUiNames) {
  // Loads the real content, so an icon name added in code without an entry in the list fails here.
  style::Icons::Load();
  for (const char* name :
       {style::icon::kCoin, style::icon::kSkinCoin, style::icon::kPouch, style::icon::kStats, style::icon::kOptions,
        style::icon::kRanking, style::icon::kHome, style::icon::kCollection, style::icon::kSoundOn,
        style::icon::kSoundOff, style::icon::kVibrationOn, style::icon::kVibrationOff, style::icon::kClose,
        style::icon::kCheck, style::icon::kHelp, style::icon::kBack, style::icon::kPlay, style::icon::kLock,
        style::icon::kStar, style::icon::kTrophy, style::icon::kHand, style::icon::kCalendar}) {
    ASSERT_TRUE(style::Icons::Has(name)) << name;
    EXPECT_EQ(128, style::Icons::Get(name)->pixelSize.x) << name;
  }
  style::Icons::Clear();
  // Read before loading, the shipped list loads itself; an unknown name gets a disc.
  EXPECT_EQ(128, style::Icons::Get(style::icon::kClose)->pixelSize.x);
  EXPECT_EQ(engine::ProceduralSprites::Disc(), style::Icons::Get("no such icon"));
}

// Shapes are smooth: their rims blend over a pixel or so instead of stepping from
// clear to solid, and their insides are solid.
TEST(StyleShapes, RimsAreAntiAliased) {
  struct Case {
    const char* name;
    std::shared_ptr<const engine::Sprite> sprite;
  };
  const Case cases[] = {{"disc", engine::ProceduralSprites::Disc()},
                        {"ring", engine::ProceduralSprites::Ring()},
                        {"rounded rect", engine::ProceduralSprites::RoundedRect(28)},
                        {"bubble tail", engine::ProceduralSprites::BubbleTail()}};
  for (const Case& c : cases) {
    const engine::Texture& t = *c.sprite->texture;
    int partial = 0, solid = 0;
    // Pixels are four bytes in the order red, green, blue, alpha, so starting at 3 and stepping by
    // 4 visits the alpha values.
    for (size_t i = 3; i < t.rgba.size(); i += 4) {
      // Adds 1 when the comparison is true. An alpha strictly between 0 and 255 marks a blended
      // rim pixel.
      partial += t.rgba[i] > 0 && t.rgba[i] < 255;
      solid += t.rgba[i] == 255;
    }
    EXPECT_GT(partial, 8) << c.name;
    // More solid pixels than blended ones shows that the softness is limited to the rim.
    EXPECT_GT(solid, partial) << c.name;
  }
  // The rounded rect stretches by its corners.
  auto rr = engine::ProceduralSprites::RoundedRect(28);
  // The borders equal the radius passed in, so the curved corners keep their shape while the
  // middle stretches.
  EXPECT_EQ(28, rr->borderLeft);
  EXPECT_EQ(28, rr->borderTop);
}

}  // namespace

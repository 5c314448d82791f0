/*
 * Builds small UI trees on a headless engine, steps one frame and compares the layout checker's
 * findings with the rules that the scene is expected to break. Most scenes sit in tables of cases,
 * each built in a fresh Tree by a callback and run by ExpectFindings; the last tests call the
 * contrast, pose and key functions directly. The comparison takes in all findings, so a scene
 * meant for one rule must keep clear of the others. Objects added later to the same parent are
 * drawn over earlier ones, and several cases depend on that order.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "bench/driver/layout/LayoutCheck.h"
#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"

namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec2;
using layout::Rule;

const Color kWhite = Color::White(), kBlack = Color::Black();
const Color kGrey{0x77 / 255.f, 0x77 / 255.f, 0x77 / 255.f};  // 4.48:1 on white

// One canvas on a headless engine; boxes are placed by their centre relative to
// the canvas centre (540, 960).
struct Tree {
  engine::HeadlessBackend backend{{"", 1, false}};
  // Points at an object the engine holds, so it is good only as long as the backend above.
  GameObject* canvas = nullptr;
  // A case changes these while it builds its scene; Check reads them on each call.
  layout::CheckOptions options;

  Tree() {
    canvas = &backend.engine().CreateObject("Canvas");
    canvas->AddComponent<engine::Canvas>();
  }
  // The centre is relative to the parent, not always to the canvas: a child at {0, 0} sits in the
  // middle of its parent.
  GameObject& Box(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& go = parent.AddChild(name);
    auto& rt = go.AddComponent<engine::RectTransform>();
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(center);
    return go;
  }
  // With its raycasts off, a panel is only something drawn behind or over a text and takes no
  // presses.
  engine::Image& Panel(GameObject& parent, const std::string& name, Vec2 center, Vec2 size, Color color) {
    auto& image = Box(parent, name, center, size).AddComponent<engine::Image>();
    image.SetColor(color);
    image.SetRaycastTarget(false);
    return image;
  }
  // White by default: it reads on the window's black.
  engine::Text& Label(GameObject& parent, const std::string& text, Vec2 center, Vec2 size, float fontSize = 40,
                      Color color = kWhite) {
    auto& t = Box(parent, "Label", center, size).AddComponent<engine::Text>();
    t.SetText(text);
    t.SetFontSize(fontSize);
    t.SetColor(color);
    t.SetRaycastTarget(false);
    return t;
  }
  // A white button with a black label that fills it.
  engine::Button& Button(GameObject& parent, const std::string& name, Vec2 center, Vec2 size) {
    GameObject& go = Box(parent, name, center, size);
    go.AddComponent<engine::Image>();
    auto& b = go.AddComponent<engine::Button>();
    Label(go, "OK", {0, 0}, size, 40, kBlack);
    return b;
  }
  // Steps first because the checker reads the renderer's last frame as well as the tree. Without
  // the step, changes made since the previous one would be missing from that frame.
  std::vector<layout::Finding> Check() {
    backend.Step();
    return layout::CheckScreen(backend.engine(), backend.engine().Extension<engine::Renderer>().lastFrame(), options);
  }
};

// One line per finding, used as the message when an expectation fails.
std::string Rules(const std::vector<layout::Finding>& found) {
  std::string s;
  for (const auto& f : found) s += std::string(layout::RuleName(f.rule)) + " " + f.path + ": " + f.detail + "\n";
  return s;
}

// An empty expected list means that the scene must pass without any finding.
struct Case {
  const char* name;
  std::function<void(Tree&)> build;
  std::vector<Rule> expected;
};

// The rules are compared as a list, so order and repeats count: two findings of one rule do not
// match a single expected entry. A mismatch does not stop the loop, and the trace names the case
// it came from.
void ExpectFindings(const std::vector<Case>& cases) {
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Tree t;
    c.build(t);
    const auto found = t.Check();
    std::vector<Rule> rules;
    for (const auto& f : found) rules.push_back(f.rule);
    EXPECT_EQ(rules, c.expected) << Rules(found);
  }
}

TEST(LayoutCheckTest, TextThatDoesNotFitItsBox) {
  ExpectFindings({
      {"a short label in a wide box",
       [](Tree& t) { t.Label(*t.canvas, "OK", {0, 0}, {300, 80}); }, {}},
      {"a long label in a narrow box runs out of it",
       [](Tree& t) { t.Label(*t.canvas, "A label far too long for it", {0, 0}, {200, 80}); }, {Rule::TextFit}},
      {"wrapped lines that spill below the box",
       [](Tree& t) {
         // At size 40 even two lines need more than the 50 units of height here.
         t.Label(*t.canvas, "Several words that wrap onto more lines than the box holds", {0, 0}, {300, 50})
             .SetWordWrap(true);
       },
       {Rule::TextFit}},
      {"wrapped lines with room for them",
       [](Tree& t) {
         t.Label(*t.canvas, "Several words that wrap onto more lines", {0, 0}, {300, 400}).SetWordWrap(true);
       },
       {}},
      {"a mask that cuts the label in half",
       [](Tree& t) {
         // The label's own box is tall enough; it is the 30-high mask that cuts the 40-size text.
         GameObject& mask = t.Box(*t.canvas, "Mask", {0, 0}, {400, 30});
         mask.AddComponent<engine::RectMask>();
         t.Label(mask, "Cut in half", {0, 0}, {400, 80});
       },
       {Rule::TextFit}},
      {"a closed drawer: the mask hides all of it",
       [](Tree& t) {
         // With no height left in the mask, nothing of the label is drawn, and a text hidden whole
         // is not a text cut off.
         GameObject& mask = t.Box(*t.canvas, "Mask", {0, 0}, {400, 0});
         mask.AddComponent<engine::RectMask>();
         t.Label(mask, "Hidden", {0, 0}, {400, 80});
       },
       {}},
      {"a scroll view's item cut at its viewport's edge",
       [](Tree& t) {
         // The same 30-high window over an 80-high label as in the cut mask above, but a scroll
         // view can bring the rest into sight, so nothing is expected.
         GameObject& view = t.Box(*t.canvas, "Scroll", {0, 0}, {400, 30});
         GameObject& content = t.Box(view, "Content", {0, 0}, {400, 80});
         auto& scroll = view.AddComponent<engine::ScrollRect>();
         scroll.SetContent(&engine::RectTransform::Ensure(content));
         t.Label(content, "Half shown", {0, 0}, {400, 80});
       },
       {}},
      {"a label past the screen's right edge",
       [](Tree& t) { t.Label(*t.canvas, "Off the edge", {520, 0}, {300, 80}); }, {Rule::TextFit}},
      {"two labels on top of each other",
       [](Tree& t) {
         // The boxes are only 20 apart in height, so the two different texts run into each other.
         // The pair gives one finding, not one for each label.
         t.Label(*t.canvas, "+52", {0, 0}, {300, 80});
         t.Label(*t.canvas, "x2", {0, 20}, {300, 80});
       },
       {Rule::TextFit}},
      {"a shadow: the same text a little offset",
       [](Tree& t) {
         // What excuses this overlap is the equal text; the colours differ and the offset is 4
         // units each way.
         t.Label(*t.canvas, "COMBO", {4, -4}, {300, 80}, 40, {0.3f, 0.3f, 0.3f});
         t.Label(*t.canvas, "COMBO", {0, 0}, {300, 80});
       },
       {}},
      {"a counter grown into the button beside it",
       [](Tree& t) {
         // Right alignment puts the end of the number at x = 200, whatever its width. The button
         // spans 180 to 280, so the last 20 units of the label's box lie under it.
         t.Label(*t.canvas, "1,310,000", {0, 0}, {400, 80}).SetAlignment(engine::TextAnchor::MiddleRight);
         t.Button(*t.canvas, "Pause", {230, 0}, {100, 100});
       },
       {Rule::TextFit}},
      {"a label on its own button",
       [](Tree& t) { t.Button(*t.canvas, "Play", {0, 0}, {300, 120}); }, {}},
  });
}

TEST(LayoutCheckTest, ButtonsOutsideTheScreenOrItsSafeArea) {
  ExpectFindings({
      {"a button well inside", [](Tree& t) { t.Button(*t.canvas, "Inside", {0, 0}, {300, 120}); }, {}},
      {"a button half over the right edge",
       [](Tree& t) { t.Button(*t.canvas, "Edge", {500, 0}, {300, 120}); }, {Rule::OffScreen}},
      {"a button under the home bar's inset",
       [](Tree& t) {
         // The button spans 0 to 120 from the bottom of the canvas (960 - 900 = 60, give or take
         // 60). It is wholly on the screen, and only the safe area's lower edge at 100 makes it
         // fail.
         t.options.safeArea = {0, 100, 1080, 1820};
         t.Button(*t.canvas, "Low", {0, -900}, {300, 120});
       },
       {Rule::OffScreen}},
      {"a button parked off the screen is not seen",
       [](Tree& t) { t.Button(*t.canvas, "Parked", {1500, 0}, {300, 120}); }, {}},
      {"a backdrop that takes presses beyond the edges",
       [](Tree& t) {
         // Sticks out 60 at each side and 90 at top and bottom, so it covers the whole screen
         // rather than hanging over one edge.
         GameObject& go = t.Box(*t.canvas, "Dimmer", {0, 0}, {1200, 2100});
         go.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.5f});
         go.AddComponent<engine::Button>();
       },
       {}},
  });
}

TEST(LayoutCheckTest, ButtonsOnTopOfEachOther) {
  ExpectFindings({
      {"side by side", [](Tree& t) {
         t.Button(*t.canvas, "Left", {-200, 0}, {300, 120});
         t.Button(*t.canvas, "Right", {200, 0}, {300, 120});
       }, {}},
      {"overlapping by a third", [](Tree& t) {
         // Left spans -250 to 50 and Right -50 to 250, which leaves 100 of their 300 units shared.
         t.Button(*t.canvas, "Left", {-100, 0}, {300, 120});
         t.Button(*t.canvas, "Right", {100, 0}, {300, 120});
       }, {Rule::Overlap}},
      {"a close button inside its panel", [](Tree& t) {
         t.Button(*t.canvas, "Panel", {0, 0}, {800, 800});
         t.Button(*t.canvas, "Close", {300, 300}, {100, 100});
       }, {}},
      {"a popup over another screen's button", [](Tree& t) {
         // The two buttons overlap as in the failing case above, but the full-screen image lies
         // between them. Its raycasts are not switched off as Panel's are.
         t.Button(*t.canvas, "HomeButton", {-100, 0}, {300, 120});
         GameObject& popup = t.Box(*t.canvas, "Blocker", {0, 0}, {1080, 1920});
         popup.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
         t.Button(popup, "PopupButton", {100, 0}, {300, 120});
       }, {}},
      {"an invisible one", [](Tree& t) {
         t.Button(*t.canvas, "Left", {-100, 0}, {300, 120});
         // Alpha 0 on the group hides the button together with its label, which is why the overlap
         // does not count.
         engine::Button& hidden = t.Button(*t.canvas, "Right", {100, 0}, {300, 120});
         hidden.gameObject().AddComponent<engine::CanvasGroup>().alpha = 0;
       }, {}},
      {"one that cannot be pressed now", [](Tree& t) {
         t.Button(*t.canvas, "Left", {-100, 0}, {300, 120});
         t.Button(*t.canvas, "Right", {100, 0}, {300, 120}).SetInteractable(false);
       }, {}},
  });
}

// A sprite of one colour, its pixels readable as a decoded picture's are.
std::shared_ptr<engine::Sprite> Solid(uint8_t r, uint8_t g, uint8_t b) {
  // The pixel count has to match the size: 4 x 4 gives the 16 opaque RGBA entries filled in below.
  auto tex = std::make_shared<engine::Texture>();
  tex->width = tex->height = 4;
  for (int i = 0; i < 16; ++i) tex->rgba.insert(tex->rgba.end(), {r, g, b, 255});
  auto s = std::make_shared<engine::Sprite>();
  s->texture = tex;
  s->pixelSize = {4, 4};
  return s;
}

TEST(LayoutCheckTest, TextAgainstWhatIsDrawnBehindIt) {
  ExpectFindings({
      {"black on white", [](Tree& t) {
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite);
         t.Label(*t.canvas, "Readable", {0, 0}, {500, 80}, 40, kBlack);
       }, {}},
      {"white on white", [](Tree& t) {
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite);
         t.Label(*t.canvas, "Invisible", {0, 0}, {500, 80}, 40, kWhite);
       }, {Rule::Contrast}},
      {"grey on white just under 4.5:1", [](Tree& t) {
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite);
         t.Label(*t.canvas, "Faint", {0, 0}, {500, 80}, 40, kGrey);
       }, {Rule::Contrast}},
      {"the same grey as large text, which needs 3:1", [](Tree& t) {
         // Panel and label box are larger than in the case before, so that the bigger text still
         // fits and only the contrast is tested.
         t.Panel(*t.canvas, "Panel", {0, 0}, {900, 300}, kWhite);
         t.Label(*t.canvas, "Large", {0, 0}, {800, 120}, layout::kLargeTextSize, kGrey);
       }, {}},
      {"white on the window's black through a half-clear panel", [](Tree& t) {
         // Half of white over black is a mid grey, about 4:1 against the white text and so under
         // 4.5:1.
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, {1, 1, 1, 0.5f});
         t.Label(*t.canvas, "Washed", {0, 0}, {500, 80}, 40, kWhite);
       }, {Rule::Contrast}},
      {"white on a red sprite (4:1)", [](Tree& t) {
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite).SetSprite(Solid(255, 0, 0));
         t.Label(*t.canvas, "Red", {0, 0}, {500, 80}, 40, kWhite);
       }, {Rule::Contrast}},
      {"white on a dark sprite tinted nothing", [](Tree& t) {
         // The tint is white, so the pass depends on the sprite's pixels being read; from the tint
         // alone this would be white on white.
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite).SetSprite(Solid(20, 30, 60));
         t.Label(*t.canvas, "Night", {0, 0}, {500, 80}, 40, kWhite);
       }, {}},
      {"a label hidden under the panel drawn after it", [](Tree& t) {
         t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite);
         t.Label(*t.canvas, "Held ready", {0, 0}, {500, 80}, 40, kWhite);
         // Opaque and as large as the panel, so it covers the white-on-white label completely.
         t.Panel(*t.canvas, "Cover", {0, 0}, {600, 300}, {0.2f, 0.2f, 0.2f});
       }, {}},
      {"white text over the empty half of a filled bar", [](Tree& t) {
         engine::Image& bar = t.Panel(*t.canvas, "Bar", {0, 0}, {1000, 300}, kWhite);
         // The bar spans -500 to 500 and half of it is filled. The label's box, 50 to 450, lies
         // over the undrawn half, where the window's black shows.
         bar.SetFillMethod(engine::FillMethod::Horizontal);
         bar.SetFillAmount(0.5f);
         t.Label(*t.canvas, "Empty", {250, 0}, {400, 80}, 40, kWhite);
       }, {}},
      {"a faded label on black", [](Tree& t) {
         // White at alpha 0.3 over black comes out as a dark grey, roughly 2.5:1.
         t.Label(*t.canvas, "Ghost", {0, 0}, {500, 80}, 40, {1, 1, 1, 0.3f});
       }, {Rule::Contrast}},
      {"the price on a button that cannot be pressed", [](Tree& t) {
         GameObject& go = t.Box(*t.canvas, "Buy", {0, 0}, {400, 120});
         // Greys of 0.4 on 0.5 give only about 1.4:1, which is accepted because the button is not
         // interactable.
         go.AddComponent<engine::Image>().SetColor({0.5f, 0.5f, 0.5f});
         go.AddComponent<engine::Button>().SetInteractable(false);
         t.Label(go, "400", {0, 0}, {400, 120}, 40, {0.4f, 0.4f, 0.4f});
       }, {}},
      {"the price on a faded button a press still reaches", [](Tree& t) {
         // Button and price share the alpha of 0.5. A fade they have in common is not held against
         // the text, though the blended colours are close to each other.
         GameObject& go = t.Box(*t.canvas, "Buy", {0, 0}, {400, 120});
         go.AddComponent<engine::Image>().SetColor({0.9f, 0.8f, 0.3f, 0.5f});
         go.AddComponent<engine::Button>();
         t.Label(go, "400", {0, 0}, {400, 120}, 40, {0.2f, 0.15f, 0.0f, 0.5f});
       }, {}},
      {"a faint price on a button drawn whole", [](Tree& t) {
         // Here only the price is faded, so its weak contrast is its own and is reported.
         GameObject& go = t.Box(*t.canvas, "Buy", {0, 0}, {400, 120});
         go.AddComponent<engine::Image>().SetColor({0.9f, 0.8f, 0.3f});
         go.AddComponent<engine::Button>();
         t.Label(go, "400", {0, 0}, {400, 120}, 40, {0.2f, 0.15f, 0.0f, 0.3f});
       }, {Rule::Contrast}},
  });
}

TEST(LayoutCheckTest, ContrastRatiosAreWcags) {
  EXPECT_NEAR(layout::ContrastRatio(kWhite, kBlack), 21, 0.01);
  // The darker colour comes first here and the lighter one first above: the order of the arguments
  // does not matter.
  EXPECT_NEAR(layout::ContrastRatio(kGrey, kWhite), 4.48, 0.01);
  EXPECT_NEAR(layout::ContrastRatio(kWhite, {1, 0, 0}), 4.0, 0.01);
  EXPECT_FLOAT_EQ(layout::ContrastRatio(kGrey, kGrey), 1);
}

TEST(LayoutCheckTest, WhatMovesIsLeftOutAndAnElementCountsOnce) {
  Tree t;
  t.Panel(*t.canvas, "Panel", {0, 0}, {600, 300}, kWhite);
  engine::Text& label = t.Label(*t.canvas, "Day 2", {0, 0}, {500, 80}, 40, kWhite);
  // Poses are compared between two moments, so the tree is stepped once before the first are
  // taken.
  t.backend.Step();
  const layout::PoseMap before = layout::Poses(t.backend.engine());
  // After the move the label spans 0 to 80 in height, still inside the panel's -150 to 150, so it
  // stays white on white for both checks below.
  label.rectTransform().SetAnchoredPosition({0, 40});
  const auto moving = layout::Moving(before, layout::Poses(t.backend.engine()));
  EXPECT_EQ(moving, (std::set<const engine::Graphic*>{&label}));
  // The options keep only a pointer, so the set has to outlive the Check call.
  t.options.moving = &moving;
  EXPECT_TRUE(t.Check().empty());

  // The same scene without the exclusion: the finding now appears, which shows that the empty
  // result above came from the moving set.
  t.options.moving = nullptr;
  const auto found = t.Check();
  // The test stops here unless there is exactly one finding, since the lines below read the first.
  ASSERT_EQ(found.size(), 1u) << Rules(found);
  EXPECT_EQ(found[0].path, "Canvas/Label");
  EXPECT_EQ(found[0].text, "Day 2");
  // The same label with another number is the same element; another label is not.
  layout::Finding other = found[0];
  // The path is unchanged, so this shows that neither the digits nor how many there are enter the
  // key.
  other.text = "Day 31";
  EXPECT_EQ(other.Key(), found[0].Key());
  // The text still differs only in its number, which was just shown not to matter, so the path
  // alone separates the keys.
  other.path = "Canvas/Other";
  EXPECT_NE(other.Key(), found[0].Key());
}

}  // namespace

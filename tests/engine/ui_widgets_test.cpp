/*
 * Checks toggles, images, canvas groups, text and the canvas viewport, mostly by what reaches the
 * renderer. A test builds its widgets under the canvas, steps the backend for one frame and then
 * inspects that frame's draw commands, so changed properties show only after another step. Toggle
 * tests read a log of change events instead. The viewport test is plain arithmetic and draws
 * nothing.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include <cmath>

#include "engine/render/Material.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/CanvasViewport.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

using namespace engine;

namespace {

class UiWidgets : public uitest::UiFixture, public ::testing::Test {
 protected:
  // The listener is attached before the toggle joins its group, so changes made by the group are
  // logged too. The name is copied into it because the parameter doesn't outlive this call.
  Toggle& MakeToggle(const std::string& name, Vec2 c, ToggleGroup* g) {
    auto& t = ImageBox(*canvasGo, name, c, {100, 100}).gameObject().AddComponent<Toggle>();
    t.onValueChanged.AddListener([this, name](bool on) { log.push_back(name + (on ? ":on" : ":off")); });
    if (g) t.SetGroup(g);
    return t;
  }
  std::vector<std::string> log;
};

TEST_F(UiWidgets, ToggleGroupKeepsOneOn) {
  auto& group = canvasGo->AddComponent<ToggleGroup>();
  Toggle& a = MakeToggle("a", {-200, 0}, &group);
  Toggle& b = MakeToggle("b", {0, 0}, &group);
  Toggle& c = MakeToggle("c", {200, 0}, &group);
  backend.Step();  // the group starts: the first toggle is switched on
  EXPECT_TRUE(a.isOn());
  EXPECT_EQ(log, (std::vector<std::string>{"a:on"}));

  log.clear();
  Tap({540, 960});  // b
  EXPECT_TRUE(b.isOn());
  EXPECT_FALSE(a.isOn());
  // The old toggle reports off before the new one reports on; listeners that react to both rely on
  // this order.
  EXPECT_EQ(log, (std::vector<std::string>{"a:off", "b:on"}));

  log.clear();
  Tap({540, 960});  // b again: the last one on stays on
  EXPECT_TRUE(b.isOn());
  EXPECT_TRUE(log.empty());
  // The rule binds code as well as taps: the last toggle on can't be switched off until the group
  // allows it.
  b.SetIsOn(false);
  EXPECT_TRUE(b.isOn());

  group.allowSwitchOff = true;
  Tap({540, 960});
  EXPECT_FALSE(b.isOn());
  EXPECT_FALSE(group.AnyTogglesOn());
  // The log wasn't cleared since the refused switch-off above, so this also proves that the
  // refusal raised no event.
  EXPECT_EQ(log, (std::vector<std::string>{"b:off"}));

  log.clear();
  // Only the event is left out: the group still knows c is on, and so switches it off, with an
  // event, when a comes on.
  c.SetIsOnWithoutNotify(true);
  EXPECT_TRUE(log.empty());
  a.SetIsOn(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c:off", "a:on"}));
  EXPECT_EQ(group.ActiveToggles(), (std::vector<Toggle*>{&a}));

  // Not interactable: a tap changes nothing.
  log.clear();
  c.SetInteractable(false);
  Tap({740, 960});
  EXPECT_FALSE(c.isOn());
  EXPECT_TRUE(log.empty());
}

TEST_F(UiWidgets, ToggleWithoutGroupFlips) {
  MakeToggle("t", {0, 0}, nullptr);
  Tap({540, 960});
  Tap({540, 960});
  EXPECT_EQ(log, (std::vector<std::string>{"t:on", "t:off"}));
}

TEST_F(UiWidgets, DestroyedToggleLeavesItsGroup) {
  auto& group = canvasGo->AddComponent<ToggleGroup>();
  group.allowSwitchOff = true;
  Toggle& a = MakeToggle("a", {-200, 0}, &group);
  Toggle& b = MakeToggle("b", {0, 0}, &group);
  a.SetIsOn(true);
  // The toggle is destroyed while it is on. The group has to drop its pointer at once, as
  // switching b on would otherwise reach a destroyed object.
  engine().DestroyImmediate(a.gameObject());
  EXPECT_EQ(group.toggles(), (std::vector<Toggle*>{&b}));
  b.SetIsOn(true);
  EXPECT_TRUE(b.isOn());
}

// The first four fields are set on the image; fromEnd is the value expected in the draw command.
struct FillCase {
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  bool fromEnd;
};

// UiWidgets already derives from the test base class, so only the parameter interface is added;
// TestWithParam would bring in a second copy of that base.
class UiFill : public UiWidgets, public ::testing::WithParamInterface<FillCase> {};

TEST_P(UiFill, EmitsFillFields) {
  const FillCase& fc = GetParam();
  Image& img = ImageBox(*canvasGo, "bar", {0, 0}, {400, 50});
  img.SetFillMethod(fc.method);
  img.SetFillOrigin(fc.origin);
  img.SetFillClockwise(fc.clockwise);
  img.SetFillAmount(fc.amount);
  backend.Step();
  auto& cmds = Drawn().commands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_EQ(cmds[0].fill, fc.method);
  EXPECT_FLOAT_EQ(cmds[0].fillAmount, fc.amount);
  EXPECT_EQ(cmds[0].fillFromEnd, fc.fromEnd);
  // For straight fills the origin is already expressed by fillFromEnd, so it is compared for
  // radial fills alone.
  if (fc.method == FillMethod::Radial360) {
    EXPECT_EQ(cmds[0].fillOrigin, fc.origin);
  }
  // The quad is the whole rectangle: the backend draws the visible part.
  EXPECT_EQ(cmds[0].center, (Vec2{540, 960}));
  EXPECT_EQ(cmds[0].size, (Vec2{400, 50}));
}

// Straight fills run from the end for Right and Top, whatever the clockwise flag says: the Top
// case has it false and still expects true. For radial fills fromEnd equals the clockwise flag.
INSTANTIATE_TEST_SUITE_P(Methods, UiFill,
                         ::testing::Values(FillCase{FillMethod::Horizontal, Image::Left, true, 0.25f, false},
                                           FillCase{FillMethod::Horizontal, Image::Right, true, 0.5f, true},
                                           FillCase{FillMethod::Vertical, Image::Bottom, true, 0.75f, false},
                                           FillCase{FillMethod::Vertical, Image::Top, false, 1.0f, true},
                                           FillCase{FillMethod::Radial360, Image::RadialTop, true, 0.3f, true},
                                           FillCase{FillMethod::Radial360, Image::RadialLeft, false, 0.6f, false}));

// A rounded rectangle stretched whole over a wide box draws a blob with jagged
// ends: its corners must keep their size.
TEST_F(UiWidgets, AnImageSlicesASpriteWithBordersAndStretchesOneWithout) {
  Image& rounded = ImageBox(*canvasGo, "rounded", {0, 100}, {600, 100});
  rounded.SetSprite(std::const_pointer_cast<Sprite>(ProceduralSprites::RoundedRect(28)));
  Image& plain = ImageBox(*canvasGo, "plain", {0, -100}, {600, 100});
  plain.SetSprite(std::const_pointer_cast<Sprite>(ProceduralSprites::White()));
  backend.Step();
  auto& cmds = Drawn().commands();
  ASSERT_EQ(cmds.size(), 2u);
  // The rounded box is centred at y 1060 and the plain one at 860, so height tells them apart
  // without relying on draw order.
  for (const auto& cmd : cmds) EXPECT_EQ(cmd.sliced, cmd.center.y > 960) << cmd.center.y;
}

TEST_F(UiWidgets, FillAmountIsClampedAndEmptyFillDrawsNothing) {
  Image& img = ImageBox(*canvasGo, "bar", {0, 0}, {400, 50});
  img.SetFillMethod(FillMethod::Horizontal);
  img.SetFillAmount(1.7f);
  EXPECT_FLOAT_EQ(img.fillAmount(), 1.0f);
  // An amount of zero gives no command at all, not one of zero width.
  img.SetFillAmount(0);
  backend.Step();
  EXPECT_TRUE(Drawn().commands().empty());
}

TEST_F(UiWidgets, GroupAlphaMultipliesDown) {
  auto& outer = canvasGo->AddComponent<CanvasGroup>();
  outer.alpha = 0.5f;
  Image& img = ImageBox(*canvasGo, "img", {0, 0}, {100, 100});
  img.SetColor({1, 0, 0, 0.8f});
  auto& inner = img.gameObject().AddComponent<CanvasGroup>();
  inner.alpha = 0.5f;
  backend.Step();
  ASSERT_EQ(Drawn().commands().size(), 1u);
  // The image's own alpha times both groups: 0.8 * 0.5 * 0.5 = 0.2.
  EXPECT_FLOAT_EQ(Drawn().commands()[0].color.a, 0.2f);
  inner.ignoreParentGroups = true;
  backend.Step();
  // Only the inner group counts now: 0.8 * 0.5 = 0.4.
  EXPECT_FLOAT_EQ(Drawn().commands()[0].color.a, 0.4f);
  outer.alpha = 0;
  // The flag has to be cleared again, or the image would stay visible under the hidden outer
  // group.
  inner.ignoreParentGroups = false;
  backend.Step();
  EXPECT_TRUE(Drawn().commands().empty());
}

TEST_F(UiWidgets, TextDrawsRunsAndInlineSprites) {
  auto& rt = Box(*canvasGo, "label", {0, 0}, {600, 100});
  auto& text = rt.gameObject().AddComponent<Text>();
  auto coin = std::make_shared<Sprite>();
  coin->pixelSize = {64, 32};
  // Markup finds a sprite by its place in this list, so <sprite=0> is the coin.
  text.spriteAsset().push_back({"coin", coin});
  text.SetFontSize(40);
  text.SetAlignment(TextAnchor::MiddleLeft);
  text.SetText("<sprite=0> <color=#FF0000>120</color>");
  backend.Step();
  auto& cmds = Drawn().commands();
  ASSERT_EQ(cmds.size(), 3u);
  EXPECT_EQ(cmds[0].kind, DrawKind::Sprite);
  EXPECT_EQ(cmds[0].sprite, coin);
  // The 64 x 32 sprite is scaled to a height of 40, which doubles to a width of 80.
  EXPECT_EQ(cmds[0].size, (Vec2{80, 40}));  // one line high, sprite's aspect
  // The label starts at 540 - 300 = 240, and half the sprite's width gives its centre.
  EXPECT_FLOAT_EQ(cmds[0].center.x, 240 + 40);
  EXPECT_EQ(cmds[1].text, " ");
  // The space between the tags is a run of its own, because the colour changes after it.
  EXPECT_EQ(cmds[2].text, "120");
  EXPECT_EQ(cmds[2].color, (Color{1, 0, 0, 1}));
  // Runs follow each other left to right.
  EXPECT_LT(cmds[1].center.x, cmds[2].center.x);
  EXPECT_FLOAT_EQ(cmds[2].center.y, 960);

  // Plain text is one command spanning the label, aligned by the backend.
  text.SetText("Hello");
  text.SetAlignment(TextAnchor::MiddleCenter);
  backend.Step();
  ASSERT_EQ(Drawn().commands().size(), 1u);
  EXPECT_EQ(Drawn().commands()[0].text, "Hello");
  EXPECT_EQ(Drawn().commands()[0].align, TextAlign::Center);
  EXPECT_FLOAT_EQ(Drawn().commands()[0].size.x, 600);
}

// A label shrinks with the objects above it, and one scaled to nothing (a popup's
// part tweened away) draws nothing at all.
TEST_F(UiWidgets, TextFollowsTheScaleAboveItAndVanishesAtZero) {
  auto& parent = Box(*canvasGo, "title", {0, 0}, {600, 100});
  auto& text = Box(parent.gameObject(), "label", {0, 0}, {600, 100}).gameObject().AddComponent<Text>();
  text.SetFontSize(40);
  text.SetText("RANK UP!");
  // The scales multiply, so 40 * 0.5 * 1 draws at 20. A zero on either level must remove the
  // command; the font size in those rows isn't read.
  const struct {
    float parentScale, ownScale;
    int commands;
    float fontSize;
  } cases[] = {{1, 1, 1, 40}, {0.5f, 1, 1, 20}, {0, 1, 0, 0}, {1, 0, 0, 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.parentScale << " x " << c.ownScale);
    parent.transform().SetLocalScale({c.parentScale, c.parentScale, 1});
    text.transform().SetLocalScale({c.ownScale, c.ownScale, 1});
    backend.Step();
    ASSERT_EQ(static_cast<int>(Drawn().commands().size()), c.commands);
    // Guards the index below: the zero-scale rows leave the command list empty.
    if (c.commands) {
      EXPECT_FLOAT_EQ(Drawn().commands()[0].fontSize, c.fontSize);
    }
  }
}

TEST_F(UiWidgets, ViewportLetterboxesTheCanvas) {
  CanvasViewport wide{1920, 1080};  // bars left and right
  // The scale is 0.5625, so the 1080 units of canvas width cover 607.5 pixels and leave a bar of
  // 656.25 on each side.
  EXPECT_FLOAT_EQ(wide.Scale(), 1080.0f / 1920.0f);
  Vec2 corner = wide.CanvasToScreen({0, 0});
  EXPECT_NEAR(corner.x, (1920 - 1080 * wide.Scale()) / 2, 1e-3);
  EXPECT_NEAR(corner.y, 0, 1e-3);
  Vec2 back = wide.ScreenToCanvas(wide.CanvasToScreen({300, 1700}));
  EXPECT_NEAR(back.x, 300, 1e-3);
  EXPECT_NEAR(back.y, 1700, 1e-3);
  // Positions on a bar aren't clamped: the left screen edge maps to about -1167, outside the
  // canvas.
  EXPECT_LT(wide.ScreenToCanvas({0, 0}).x, 0);  // on the bar
  // Viewport coordinates run from 0 to 1 across the canvas: 540 / 1080 = 0.5, and back, 0.25 *
  // 1920 = 480.
  EXPECT_EQ(CanvasViewport::CanvasToViewport({540, 1920}), (Vec2{0.5f, 1}));
  EXPECT_EQ(CanvasViewport::ViewportToCanvas({1, 0.25f}), (Vec2{1080, 480}));
}

}  // namespace

// An image's material reaches its draw command; images sharing a material stay
// together until one asks for its own copy.
TEST_F(UiWidgets, ImageMaterialGradesItsDrawCommand) {
  Image& a = ImageBox(*canvasGo, "a", {-200, 0}, {100, 100});
  Image& b = ImageBox(*canvasGo, "b", {200, 0}, {100, 100});
  auto shared = std::make_shared<Material>();
  shared->SetFloat("Saturation", 0.25f);
  a.SetSharedMaterial(shared);
  b.SetSharedMaterial(shared);
  // Asking for material() detaches a from the shared one before the write, so b and the shared
  // material keep their exposure.
  a.material().SetFloat("_Exposure", 0.9f);  // a's own copy keeps the saturation
  backend.Step();
  // Looks a command up by its centre, within one unit, so draw order doesn't matter. It returns a
  // copy, which stays usable after the next frame replaces the commands. If nothing matches, the
  // failure is recorded and a default command lets the test go on.
  auto find = [&](Vec2 c) {
    for (const auto& cmd : Drawn().commands())
      if (std::abs(cmd.center.x - c.x) < 1 && std::abs(cmd.center.y - c.y) < 1) return cmd;
    ADD_FAILURE() << "nothing drawn at " << c.x;
    return DrawCommand{};
  };
  DrawCommand da = find({340, 960}), db = find({740, 960});
  EXPECT_FLOAT_EQ(da.saturation, 0.25f);
  // The material's value is added to 1: 0.9 gives 1.9, and b with its unset 0 gives 1.0.
  EXPECT_FLOAT_EQ(da.exposure, 1.9f);
  EXPECT_FLOAT_EQ(db.saturation, 0.25f);
  EXPECT_FLOAT_EQ(db.exposure, 1.0f);
  // The copy was written, not the shared material.
  EXPECT_FLOAT_EQ(shared->GetFloat("_Exposure"), 0.0f);
  // Without a material the default look.
  Image& c = ImageBox(*canvasGo, "c", {0, 300}, {100, 100});
  backend.Step();
  DrawCommand dc = find({540, 1260});
  EXPECT_FLOAT_EQ(dc.saturation, 1.0f);
  EXPECT_FLOAT_EQ(dc.exposure, 1.0f);
  (void)c;
}

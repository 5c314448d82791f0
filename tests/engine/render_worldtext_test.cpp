/*
 * Builds world-space text objects in a headless engine, steps frames and checks the text draw
 * commands the renderer then holds. The fixture installs a fixed text measure, so the expected
 * positions and widths can be worked out by hand. Tests change a text through its own setters, its
 * transform or tweens, then call TextCommands, which runs one more frame before it reads. Changes
 * therefore show up only in the frame stepped after them, and time moves on with each reading.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace engine {
namespace {

// Every code point 0.5 em wide, lines 1.2 em apart, ascent 0.8 em.
const FixedAdvanceTextMeasure kMeasure(0.5f, 1.2f);

class WorldTextTest : public ::testing::Test {
 protected:
  // Install gets a plain pointer, and kMeasure has static storage, so it outlives each test that
  // measures with it.
  void SetUp() override { TextMeasure::Install(&kMeasure); }
  void TearDown() override { TextMeasure::Install(nullptr); }

  WorldText& MakeText(const std::string& s, Vec3 at = {0, 0, 0}) {
    auto& go = engine.CreateObject("text");
    go.transform().SetPosition(at);
    return go.AddComponent<WorldText>(s);
  }
  // Steps one frame, then copies the text commands out in sorted order. The copies stay usable
  // when later frames replace the renderer's last frame. Sprites are filtered out, so an empty
  // result means no text was drawn, not that nothing was.
  std::vector<DrawCommand> TextCommands() {
    backend.Step();
    std::vector<DrawCommand> out;
    for (const DrawCommand* c : Renderer::Current()->lastFrame().Sorted())
      if (c->kind == DrawKind::Text) out.push_back(*c);
    return out;
  }

  // The engine reference below comes from this object, so backend has to be declared first.
  HeadlessBackend backend{{"", 1, false}};
  Engine& engine = backend.engine();
};

// Scaled by 2 the block is 2 x 2.4. UpperLeft puts its corner at (2, 3), so the centre is (2 + 1,
// 3 - 1.2) = (3, 1.8); LowerRight mirrors that to (1, 4.2).
TEST_F(WorldTextTest, AlignmentPlacesTheBlockAroundThePositionAtItsScale) {
  struct Case {
    TextAnchor anchor;
    Vec2 center;
  };
  // "12" at (2, 3), scale 2: a block 1 x 1.2 units before scale.
  for (const Case& c : {Case{TextAnchor::MiddleCenter, {2, 3}}, Case{TextAnchor::UpperLeft, {3, 1.8f}},
                        Case{TextAnchor::LowerRight, {1, 4.2f}}, Case{TextAnchor::MiddleLeft, {3, 3}}}) {
    WorldText& t = MakeText("12", {2, 3, 0});
    t.SetAlignment(c.anchor);
    t.transform().SetLocalScale({2, 2, 2});
    auto cmds = TextCommands();
    ASSERT_EQ(cmds.size(), 1u);
    EXPECT_EQ(cmds[0].space, DrawSpace::World);
    EXPECT_EQ(cmds[0].text, "12");
    EXPECT_NEAR(cmds[0].center.x, c.center.x, 1e-5) << static_cast<int>(c.anchor);
    EXPECT_NEAR(cmds[0].center.y, c.center.y, 1e-5) << static_cast<int>(c.anchor);
    EXPECT_FLOAT_EQ(cmds[0].fontSize, 2);
    EXPECT_FLOAT_EQ(cmds[0].size.x, 2);
    // Each case expects exactly one command, so the old text must go before the next one is drawn.
    engine.Destroy(t.gameObject());
  }
}

TEST_F(WorldTextTest, RichTextRunsShareABaselineAndTheTextAlpha) {
  WorldText& t = MakeText("<size=2>+</size><color=#FF000080>10</color>");
  t.SetColor(Color(0, 1, 0, 0.5f));
  auto cmds = TextCommands();
  ASSERT_EQ(cmds.size(), 2u);
  EXPECT_EQ(cmds[0].text, "+");
  EXPECT_EQ(cmds[1].text, "10");
  EXPECT_FLOAT_EQ(cmds[0].fontSize, 2);
  EXPECT_FLOAT_EQ(cmds[1].fontSize, 1);
  // Side by side: "+" is 1 wide at size 2, "10" is 1 wide; the line is centred.
  EXPECT_NEAR(cmds[0].center.x, -0.5f, 1e-5);
  EXPECT_NEAR(cmds[1].center.x, 0.5f, 1e-5);
  // Top edge of the run minus its ascent. Centres differ between runs of unequal font size, so
  // only this value can show that they line up.
  auto baseline = [](const DrawCommand& c) { return c.center.y + c.size.y / 2 - c.fontSize * 0.8f; };
  EXPECT_NEAR(baseline(cmds[0]), baseline(cmds[1]), 1e-5);
  EXPECT_EQ(cmds[0].color, Color(0, 1, 0, 0.5f));
  // The tag replaces the colour but its alpha is multiplied by the text's: 0x80 is about 0.502,
  // times 0.5 gives about 0.251.
  EXPECT_NEAR(cmds[1].color.a, 0.25f, 0.01f);
  EXPECT_EQ(cmds[1].color.r, 1);
}

// Two lines of 1.2 make a block 2.4 high with line centres at +0.6 and -0.6. Each line is its own
// command, so both must turn about the block's centre and not about their own.
TEST_F(WorldTextTest, RotationTurnsTheWholeBlock) {
  WorldText& t = MakeText("a\nb", {1, 1, 0});
  t.transform().SetLocalRotationZ(90);
  auto cmds = TextCommands();
  ASSERT_EQ(cmds.size(), 2u);
  // The first line sits 0.6 above the centre; turned a quarter to the left.
  EXPECT_NEAR(cmds[0].center.x, 1 - 0.6f, 1e-5);
  EXPECT_NEAR(cmds[0].center.y, 1, 1e-5);
  EXPECT_NEAR(cmds[1].center.x, 1 + 0.6f, 1e-5);
  EXPECT_FLOAT_EQ(cmds[0].rotationDeg, 90);
}

TEST_F(WorldTextTest, SortsWithSpritesAndDrawsOnlyWhenVisible) {
  auto& sprite = engine.CreateObject("sprite").AddComponent<SpriteRenderer>();
  sprite.SetSortingLayerName("Effect");
  sprite.SetSortingOrder(5);
  WorldText& t = MakeText("3");
  t.SetSortingLayerName("Effect");
  t.SetSortingOrder(6);
  backend.Step();
  auto sorted = Renderer::Current()->lastFrame().Sorted();
  ASSERT_EQ(sorted.size(), 2u);
  EXPECT_EQ(sorted[1]->kind, DrawKind::Text);
  EXPECT_EQ(sorted[1]->layer, SortingLayers::Value("Effect"));

  // Zero alpha, empty text and an inactive object each hide the text. Each is undone before the
  // next is tried, so no check passes because of an earlier one.
  t.SetAlpha(0);
  EXPECT_TRUE(TextCommands().empty());
  t.SetAlpha(1);
  t.SetText("");
  EXPECT_TRUE(TextCommands().empty());
  t.SetText("3");
  t.gameObject().SetActive(false);
  EXPECT_TRUE(TextCommands().empty());
  t.gameObject().SetActive(true);
  EXPECT_EQ(TextCommands().size(), 1u);
}

TEST_F(WorldTextTest, TweensDriveColourAlphaAndScale) {
  WorldText& t = MakeText("3");
  t.SetColor(Color::White().WithAlpha(0));
  t.transform().SetLocalScale({2, 2, 2});
  Tween::Scale(t.transform(), 1.0f, 0.3f);
  Tween::Fade(t, 1, 0.3f);
  // Long enough for both 0.3 s tweens to end, so the exact end values can be compared.
  backend.RunFrames(20);
  auto cmds = TextCommands();
  ASSERT_EQ(cmds.size(), 1u);
  EXPECT_FLOAT_EQ(cmds[0].fontSize, 1);
  EXPECT_FLOAT_EQ(cmds[0].color.a, 1);

  // Colour and fade are one property: the newer stops the older.
  Tween::Fade(t, 0, 1.0f);
  Tween::ToColor(t, Color(1, 0, 0, 1), 0.1f);
  // Runs well past the 0.1 s colour tween. A fade still alive would have pulled alpha below 1 by
  // then.
  backend.RunFrames(90);
  EXPECT_EQ(t.color(), Color(1, 0, 0, 1));
}

TEST_F(WorldTextTest, DisablingStopsItsAnimations) {
  WorldText& t = MakeText("+10");
  t.SetAlpha(1);
  bool completed = false;
  Tween::Fade(t, 0, 0.5f).OnComplete([&] { completed = true; });
  Tween::LocalMoveY(t.transform(), 5, 0.5f);
  backend.RunFrames(3);
  t.gameObject().SetActive(false);
  // Read after deactivation, so the later comparison shows that no frame writes to either value
  // once the object is off.
  const float alpha = t.alpha();
  const float y = t.transform().localPosition().y;
  backend.RunFrames(60);
  EXPECT_FALSE(completed);
  EXPECT_EQ(t.alpha(), alpha);
  EXPECT_EQ(t.transform().localPosition().y, y);
}

}  // namespace
}  // namespace engine

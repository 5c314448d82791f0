/*
 * Covers the rendering side without a display: draw order, camera conversions, the commands a
 * SpriteRenderer leaves in the last frame, material ownership, generated sprites, pixel copies and
 * text measurement. The SpriteRenderer drawing test changes the scene, steps the headless backend
 * and then reads Renderer::Current()->lastFrame(), which reflects a change only after a step. The
 * sorting, sprite, copy and text tests need no engine at all.
 */
#include <gtest/gtest.h>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/render/TextureCopy.h"
#include "engine/scene/GameObject.h"

using namespace engine;

namespace {

// Stores tag in center.x, so that a test can recognise the command after sorting.
DrawCommand Cmd(DrawSpace space, int layer, int order, float tag) {
  DrawCommand c;
  c.space = space;
  c.layer = layer;
  c.order = order;
  c.center = {tag, 0};
  return c;
}

TEST(RenderDrawList, SortsWorldThenCanvasByLayerOrderAndSubmission) {
  DrawList l;
  l.Add(Cmd(DrawSpace::Canvas, 0, 0, 1));
  l.Add(Cmd(DrawSpace::World, 5, 0, 2));
  l.Add(Cmd(DrawSpace::World, 1, 3, 3));
  l.Add(Cmd(DrawSpace::World, 1, -1, 4));
  l.Add(Cmd(DrawSpace::World, 1, 3, 5));  // same key as 3: after it
  l.Add(Cmd(DrawSpace::Canvas, -2, 0, 6));
  std::vector<float> got;
  for (auto* c : l.Sorted()) got.push_back(c->center.x);
  // Space counts before layer, so the canvas command on layer -2 still comes after the world
  // command on layer 5. Within world layer 1, order -1 (tag 4) precedes the two with order 3,
  // which keep their submission order 3, 5.
  EXPECT_EQ(got, (std::vector<float>{4, 3, 5, 2, 6, 1}));
}

TEST(RenderDrawList, BlocksOnTheBoardDrawUnderBlocksInAShape) {
  EXPECT_LT(SortingLayers::Value("Cell"), SortingLayers::Value("BlockOnCell"));
  EXPECT_LT(SortingLayers::Value("BlockOnCell"), SortingLayers::Value("BlockInShape"));
  // A name that is not known yet gets a layer of its own above Overlay on first use; asking again
  // must return the same number.
  int custom = SortingLayers::Value("SkinPreview");
  EXPECT_EQ(custom, SortingLayers::Value("SkinPreview"));
  EXPECT_GT(custom, SortingLayers::Value("Overlay"));
}

TEST(RenderCamera, MapsWorldScreenAndViewportBothWays) {
  HeadlessBackend b({"", 1, false});
  auto& go = b.engine().CreateObject("Camera");
  go.transform().SetPosition({1, 2, -10});
  auto& cam = go.AddComponent<Camera>();
  cam.orthographicSize = 8;  // 1920 / 16 = 120 screen units per world unit
  EXPECT_EQ(Camera::main(), &cam);
  // The point lies one unit right of the camera at x 1 and level with it, so it lands 120 units
  // right of the centre (540, 960) of a 1080 by 1920 screen.
  Vec3 s = cam.WorldToScreenPoint({2, 2, 0});
  EXPECT_FLOAT_EQ(s.x, 540 + 120);
  EXPECT_FLOAT_EQ(s.y, 960);
  // Viewport coordinates run from 0 to 1. World y 10 is the camera's 2 plus the half height 8, the
  // top edge, so y becomes 1.
  Vec3 v = cam.WorldToViewportPoint({1, 10, 0});
  EXPECT_FLOAT_EQ(v.x, 0.5f);
  EXPECT_FLOAT_EQ(v.y, 1.0f);
  Vec3 w = cam.ScreenToWorldPoint({0, 0, 0});
  // The view is 1080 / 120 = 9 units wide, so the left edge lies 4.5 units from the camera.
  EXPECT_FLOAT_EQ(w.x, 1 - 4.5f);
  EXPECT_FLOAT_EQ(w.y, 2 - 8.0f);
  Vec3 back = cam.ViewportToWorldPoint(cam.WorldToViewportPoint({-3.25f, 7.5f, 0}));
  EXPECT_NEAR(back.x, -3.25f, 1e-4);
  EXPECT_NEAR(back.y, 7.5f, 1e-4);
  // An inactive camera no longer counts as the main one.
  go.SetActive(false);
  EXPECT_EQ(Camera::main(), nullptr);
}

TEST(RenderSpriteRenderer, DrawsWhileActiveWithTransformLayerAndMaterial) {
  HeadlessBackend b({"", 1, false});
  auto& cam = b.engine().CreateObject("Camera").AddComponent<Camera>();
  cam.orthographicSize = 6;
  auto& parent = b.engine().CreateObject("Board");
  // The parent's scale acts on the child twice: its local x of 1 becomes world x 2, and its sprite
  // of one unit is drawn two units wide.
  parent.transform().SetLocalScale({2, 2, 1});
  auto& go = parent.AddChild("Block");
  go.transform().SetLocalPosition({1, 0, 0});
  auto& sr = go.AddComponent<SpriteRenderer>(ProceduralSprites::Block(Color(1, 0, 0)));
  sr.SetSortingLayerName("BlockInShape");
  sr.SetSortingOrder(3);
  sr.SetColor(Color(1, 1, 1, 0.5f));
  sr.material().SetFloat("Saturation", 0.25f);
  // This property is set with a leading underscore, unlike Saturation above, and its 0.5 arrives
  // in the draw command as an exposure of 1.5.
  sr.material().SetFloat("_Exposure", 0.5f);
  b.Step();

  const auto& cmds = Renderer::Current()->lastFrame().commands();
  // Fatal on mismatch, because the next line reads the first command.
  ASSERT_EQ(cmds.size(), 1u);
  const DrawCommand& c = cmds[0];
  EXPECT_EQ(c.space, DrawSpace::World);
  EXPECT_EQ(c.layer, SortingLayers::Value("BlockInShape"));
  EXPECT_EQ(c.order, 3);
  EXPECT_FLOAT_EQ(c.center.x, 2);
  EXPECT_FLOAT_EQ(c.size.x, 2);  // 100 px at 100 px per unit, scaled by 2
  EXPECT_FLOAT_EQ(c.color.a, 0.5f);
  EXPECT_FLOAT_EQ(c.saturation, 0.25f);
  EXPECT_FLOAT_EQ(c.exposure, 1.5f);
  EXPECT_FLOAT_EQ(Renderer::Current()->lastFrame().view().orthographicSize, 6);

  go.SetActive(false);
  b.Step();
  EXPECT_TRUE(Renderer::Current()->lastFrame().commands().empty());
  go.SetActive(true);
  b.Step();
  EXPECT_EQ(Renderer::Current()->lastFrame().commands().size(), 1u);
  b.engine().Destroy(go);
  b.Step();
  // The check comes after two steps, so it does not demand that a destroyed object is gone in the
  // very first frame.
  b.Step();
  EXPECT_TRUE(Renderer::Current()->lastFrame().commands().empty());
}

TEST(RenderSpriteRenderer, OwnMaterialLeavesTheSharedOneAlone) {
  HeadlessBackend b({"", 1, false});
  auto shared = std::make_shared<Material>("desaturate");
  auto& a = b.engine().CreateObject("A").AddComponent<SpriteRenderer>();
  auto& c = b.engine().CreateObject("C").AddComponent<SpriteRenderer>();
  a.SetSharedMaterial(shared);
  c.SetSharedMaterial(shared);
  // Asking for material() gives this renderer a copy of its own on which the change is made. The
  // shared one keeps its 1, and c still points to it. The value is set by id here and read back by
  // name below.
  a.material().SetFloat(Material::PropertyToID("Saturation"), 0);
  EXPECT_FLOAT_EQ(shared->GetFloat("Saturation"), 1);
  EXPECT_FLOAT_EQ(a.material().GetFloat("Saturation"), 0);
  EXPECT_EQ(c.sharedMaterial(), shared);
}

TEST(RenderProceduralSprites, BlocksAreCachedPerColourWithTransparentCorners) {
  auto red = ProceduralSprites::Block(Color(1, 0, 0));
  // Compares pointers: the same colour must return the same sprite, not an equal one.
  EXPECT_EQ(red, ProceduralSprites::Block(Color(1, 0, 0)));
  EXPECT_NE(red, ProceduralSprites::Block(Color(0, 1, 0)));
  const Texture& t = *red->texture;
  ASSERT_EQ(t.rgba.size(), static_cast<size_t>(t.width * t.height * 4));
  EXPECT_EQ(t.rgba[3], 0);  // corner pixel: outside the rounding
  // Pixels are stored row by row with four bytes each, so the offset is (row * width + column) *
  // 4, and adding 3 gives alpha.
  size_t mid = (static_cast<size_t>(t.height / 2) * static_cast<size_t>(t.width) + static_cast<size_t>(t.width / 2)) * 4;
  EXPECT_EQ(t.rgba[mid + 3], 255);
  // Bounds instead of exact values leave room for shading of the block while still requiring clear
  // red.
  EXPECT_GT(t.rgba[mid], 200);
  EXPECT_LT(t.rgba[mid + 1], 80);
}

// A 4 x 3 texture whose pixel at (column x, row y from the top) holds red x, green y.
std::shared_ptr<Texture> Grid() {
  // Rows are appended from the top down, so every pixel names its own position and a copy that is
  // flipped or shifted shows in the bytes.
  auto t = std::make_shared<Texture>();
  t->key = "grid";
  t->width = 4;
  t->height = 3;
  for (int y = 0; y < 3; ++y)
    for (int x = 0; x < 4; ++x) t->rgba.insert(t->rgba.end(), {uint8_t(x), uint8_t(y), 9, 255});
  return t;
}

TEST(RenderTextureCopy, CopiesTheSpritesRectangleIntoATextureOfItsOwn) {
  auto source = Grid();
  Sprite sprite;
  sprite.texture = source;
  // The right half of the two bottom rows (uv has its origin at the bottom-left).
  sprite.uv = {0.5f, 0, 0.5f, 2.0f / 3.0f};
  // Half the width of 4 from 0.5 on gives columns 2 and 3. Two thirds of the height of 3, counted
  // from the bottom, give rows 1 and 2 from the top.
  auto copy = CopySpritePixels(sprite);
  ASSERT_TRUE(copy);
  EXPECT_NE(copy.get(), source.get());
  EXPECT_NE(copy->key, source->key);
  ASSERT_EQ(copy->width, 2);
  ASSERT_EQ(copy->height, 2);
  // The copy is again stored top row first, giving (2,1), (3,1), (2,2), (3,2).
  EXPECT_EQ(copy->rgba, (std::vector<uint8_t>{2, 1, 9, 255, 3, 1, 9, 255, 2, 2, 9, 255, 3, 2, 9, 255}));
  EXPECT_GT(copy->version, 0u);
  source->rgba.assign(source->rgba.size(), 0);  // the copy keeps its own pixels
  EXPECT_EQ(copy->rgba[0], 2);

  // A rectangle running off the texture is cut at its edge; one with no pixels, or
  // a sprite without a texture, gives nothing.
  sprite.texture = Grid();
  // Starts at column 3 and asks for a full texture width, which would end at 1.75; the cut at 1
  // leaves one column of all three rows.
  sprite.uv = {0.75f, 0, 1, 1};
  copy = CopySpritePixels(sprite);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->width, 1);
  EXPECT_EQ(copy->height, 3);
  // A width of zero covers no pixels, so the result is null.
  sprite.uv = {0.5f, 0.5f, 0, 0.5f};
  EXPECT_FALSE(CopySpritePixels(sprite));
  EXPECT_FALSE(CopySpritePixels(Sprite{}));
}

TEST(RenderTextMeasure, FixedAdvanceCountsCodePointsAndLines) {
  FixedAdvanceTextMeasure m(0.5f, 1.25f);
  // Four characters at half the font size of 20 give 4 * 10 = 40.
  EXPECT_FLOAT_EQ(m.LineWidth("abcd", 20), 40);
  EXPECT_FLOAT_EQ(m.LineWidth("\xC3\xA9t\xC3\xA9", 20), 30);  // three code points, five bytes
  // The width is that of the longest line, 6 * 10 = 60. The one line gap is 1.25 * 20 = 25, and
  // the last line adds the font size, 20.
  Vec2 size = m.Measure("ab\nabcdef", 20);
  EXPECT_FLOAT_EQ(size.x, 60);
  EXPECT_FLOAT_EQ(size.y, 25 + 20);  // one line gap plus ascent and descent
  EXPECT_EQ(&TextMeasure::Current(), &TextMeasure::Current());
}

}  // namespace

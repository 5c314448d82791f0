#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "engine/assets/ContentLoader.h"
#include "engine/assets/SpriteAssets.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/render/Renderer.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "tests/sdl/OffscreenFixture.h"

namespace {

using namespace engine;

// Adds the commands a test gives it, every frame.
class FixtureSource : public DrawSource {
 public:
  explicit FixtureSource(std::function<void(DrawList&)> fn) : fn_(std::move(fn)) {}
  void Draw(DrawList& list) override { fn_(list); }

 private:
  std::function<void(DrawList&)> fn_;
};

DrawCommand Rect(Vec2 center, Vec2 size, Color c, int order = 0) {
  DrawCommand d;
  d.kind = DrawKind::Rect;
  d.space = DrawSpace::Canvas;
  d.center = center;
  d.size = size;
  d.color = c;
  d.order = order;
  return d;
}

struct Rgba {
  int r, g, b, a;
};

// Offscreen backend at the default 540 x 960: one canvas unit is half a pixel.
class Screenshot : public sdltest::OffscreenSdl {
 protected:
  Screenshot() : OffscreenSdl("zolt_sdl", 7) {}
  void Capture() {
    ASSERT_TRUE(backend_->Capture(w_, h_, px_));
    ASSERT_EQ(w_, 540);
    ASSERT_EQ(h_, 960);
  }
  // Pixel under a canvas point (origin bottom-left).
  Rgba At(float cx, float cy) const {
    int x = static_cast<int>(cx * 0.5f), y = static_cast<int>((1920 - cy) * 0.5f);
    const uint8_t* p = &px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4];
    return {p[0], p[1], p[2], p[3]};
  }
  static bool Near(Rgba a, Rgba b, int tol = 12) {
    return std::abs(a.r - b.r) <= tol && std::abs(a.g - b.g) <= tol && std::abs(a.b - b.b) <= tol;
  }

  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
};

#define EXPECT_RGB(actual, er, eg, eb)                                                     \
  do {                                                                                    \
    Rgba a_ = (actual);                                                                   \
    EXPECT_TRUE(Near(a_, {er, eg, eb, 255})) << "got " << a_.r << "," << a_.g << "," << a_.b; \
  } while (0)

TEST_F(Screenshot, CanvasRectsSpriteAndOrderLandWhereExpected) {
  auto block = ProceduralSprites::Block(Color(0.2f, 0.4f, 1.0f));
  FixtureSource source([&](DrawList& l) {
    l.Add(Rect({540, 960}, {1080, 1920}, Color(0.1f, 0.1f, 0.1f)));           // background
    l.Add(Rect({200, 1700}, {200, 200}, Color(1, 0, 0)));                     // red, top-left
    l.Add(Rect({880, 1700}, {200, 200}, Color(0, 1, 0)));                     // green, top-right
    l.Add(Rect({540, 300}, {400, 200}, Color(1, 1, 1, 0.5f), 1));             // half white over bg
    auto top = Rect({540, 960}, {100, 100}, Color(1, 1, 0), 5);               // higher order wins
    l.Add(top);
    l.Add(Rect({540, 960}, {300, 300}, Color(0, 0, 1), 2));
    DrawCommand s = Rect({200, 960}, {200, 200}, Color::White());
    s.kind = DrawKind::Sprite;
    s.sprite = block;
    l.Add(s);
    // Horizontal fill: only the left half shows.
    auto fill = Rect({880, 960}, {200, 200}, Color(1, 0, 1));
    fill.fill = FillMethod::Horizontal;
    fill.fillAmount = 0.5f;
    l.Add(fill);
  });
  Renderer::Current()->AddSource(&source);
  for (int i = 0; i < 3; ++i) backend_->Frame(1.0 / 60);
  Capture();
  Renderer::Current()->RemoveSource(&source);

  EXPECT_RGB(At(200, 1700), 255, 0, 0);
  EXPECT_RGB(At(880, 1700), 0, 255, 0);
  EXPECT_RGB(At(540, 960), 255, 255, 0);      // order 5 over order 2
  EXPECT_RGB(At(440, 960), 0, 0, 255);        // the blue square around it
  EXPECT_RGB(At(540, 300), 140, 140, 140);    // 50% white over 10% grey
  EXPECT_RGB(At(50, 50), 25, 25, 25);         // background
  Rgba face = At(200, 960);                   // block face: its blue
  EXPECT_GT(face.b, 200);
  EXPECT_LT(face.r, 120);
  EXPECT_RGB(At(830, 960), 255, 0, 255);      // filled half
  EXPECT_RGB(At(930, 960), 25, 25, 25);       // unfilled half
}

TEST_F(Screenshot, WorldSpriteGoesThroughTheCameraAndGreysBySaturation) {
  auto& cam = backend_->engine().CreateObject("Camera").AddComponent<Camera>();
  cam.orthographicSize = 5;  // 1920 / 10 = 192 canvas units per world unit
  auto& go = backend_->engine().CreateObject("Block");
  go.transform().SetPosition({-2, 0, 0});
  auto& sr = go.AddComponent<SpriteRenderer>(ProceduralSprites::White());
  sr.SetColor(Color(1, 0, 0));
  sr.SetSize({1, 1});
  auto& grey = backend_->engine().CreateObject("Grey");
  grey.transform().SetPosition({2, 0, 0});
  auto& gr = grey.AddComponent<SpriteRenderer>(ProceduralSprites::White());
  gr.SetColor(Color(1, 0, 0));
  gr.SetSize({1, 1});
  gr.material().SetFloat("Saturation", 0);
  for (int i = 0; i < 2; ++i) backend_->Frame(1.0 / 60);
  Capture();
  // World (-2, 0) is canvas (540 - 384, 960).
  EXPECT_RGB(At(156, 960), 255, 0, 0);
  Rgba g = At(924, 960);  // the same red at saturation 0: grey of red's luminance
  EXPECT_NEAR(g.r, g.g, 3);
  EXPECT_NEAR(g.g, g.b, 3);
  EXPECT_NEAR(g.r, 76, 12);
  EXPECT_RGB(At(540, 960), 0, 0, 0);  // nothing between them
}

// Unturned sprites are copied, not drawn as triangles, and from their second frame
// at one size and tint through a copy kept scaled, mirrored and tinted: each frame
// must show the same mirrored, tinted part of the image, blended over what is there.
TEST_F(Screenshot, MirroredTintedPartsOfAnImageLandTheSameEveryFrame) {
  auto image = [](int w, int h, std::vector<uint8_t> rgba) {
    auto t = std::make_shared<Texture>();
    t->width = w;
    t->height = h;
    t->rgba = std::move(rgba);
    return t;
  };
  // Columns red, green, blue, white; the sprite is the right half (blue, white).
  auto columns = std::make_shared<Sprite>();
  columns->texture = image(4, 1, {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 255, 255, 255, 255});
  columns->uv = {0.5f, 0, 0.5f, 1};
  columns->pixelSize = {2, 1};
  // Rows red over green.
  auto rows = std::make_shared<Sprite>();
  rows->texture = image(1, 2, {255, 0, 0, 255, 0, 255, 0, 255});
  rows->pixelSize = {1, 2};
  FixtureSource source([&](DrawList& l) {
    l.Add(Rect({540, 960}, {1080, 1920}, Color(0, 0, 1)));
    DrawCommand flippedX = Rect({540, 1500}, {400, 200}, Color(1, 0.5f, 1), 1);
    flippedX.kind = DrawKind::Sprite;
    flippedX.sprite = columns;
    flippedX.flipX = true;
    l.Add(flippedX);
    DrawCommand flippedY = Rect({300, 800}, {200, 400}, Color::White(), 1);
    flippedY.kind = DrawKind::Sprite;
    flippedY.sprite = rows;
    flippedY.flipY = true;
    l.Add(flippedY);
    DrawCommand half = Rect({800, 800}, {200, 200}, Color(1, 1, 1, 0.5f), 1);
    half.kind = DrawKind::Sprite;
    half.sprite = columns;
    l.Add(half);
  });
  Renderer::Current()->AddSource(&source);
  for (int frame = 1; frame <= 3; ++frame) {
    SCOPED_TRACE(frame);
    backend_->Frame(1.0 / 60);
    Capture();
    EXPECT_RGB(At(440, 1500), 255, 128, 255);  // white, on the left once mirrored, green halved
    EXPECT_RGB(At(640, 1500), 0, 0, 255);      // blue on the right
    EXPECT_RGB(At(300, 900), 0, 255, 0);       // green on top once mirrored
    EXPECT_RGB(At(300, 700), 255, 0, 0);
    EXPECT_RGB(At(750, 800), 0, 0, 255);       // half of blue over blue
    EXPECT_RGB(At(850, 800), 128, 128, 255);   // half of white over blue
    EXPECT_RGB(At(50, 50), 0, 0, 255);
  }
  Renderer::Current()->RemoveSource(&source);
}

// A quad over the whole canvas hides what is under it only when nothing of it lets
// the layer below through: not a see-through tint, not a texture with a clear pixel,
// not a partial fill, not a quad clipped to part of the screen.
TEST_F(Screenshot, WhatAFullCanvasQuadLetsThroughStillShows) {
  auto holed = std::make_shared<Sprite>();
  auto t = std::make_shared<Texture>();
  t->width = 2;
  t->height = 1;
  t->rgba = {255, 255, 255, 255, 255, 255, 255, 0};  // the right half clear
  holed->texture = t;
  holed->pixelSize = {2, 1};
  auto white = std::make_shared<Sprite>();
  auto w = std::make_shared<Texture>();
  w->width = w->height = 1;
  w->rgba = {255, 255, 255, 255};
  white->texture = w;
  white->pixelSize = {1, 1};
  struct Case {
    const char* name;
    std::function<void(DrawCommand&)> cover;
    bool underShows;  // at the right half's centre
  };
  const std::vector<Case> cases = {
      {"opaque rect", [](DrawCommand&) {}, false},
      {"opaque image", [&](DrawCommand& c) { c.kind = DrawKind::Sprite, c.sprite = white; }, false},
      {"see-through tint", [](DrawCommand& c) { c.color = Color(0, 0, 1, 0.5f); }, true},
      {"image with a clear half", [&](DrawCommand& c) { c.kind = DrawKind::Sprite, c.sprite = holed; }, true},
      {"half filled", [](DrawCommand& c) { c.fill = FillMethod::Horizontal, c.fillAmount = 0.5f; }, true},
      {"clipped", [](DrawCommand& c) { c.hasClip = true, c.clip = {0, 0, 540, 1920}; }, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    backend_->Frame(1.0 / 60);  // a black frame first: nothing of the last case stays behind
    FixtureSource source([&](DrawList& l) {
      l.Add(Rect({810, 960}, {540, 1920}, Color(1, 0, 0)));
      DrawCommand cover = Rect({540, 960}, {1080, 1920}, Color(0, 0, 1), 1);
      k.cover(cover);
      l.Add(cover);
    });
    Renderer::Current()->AddSource(&source);
    backend_->Frame(1.0 / 60);
    Capture();
    Renderer::Current()->RemoveSource(&source);
    const Rgba under = At(810, 960);
    EXPECT_EQ(under.r > 60, k.underShows) << under.r << "," << under.g << "," << under.b;
  }
}

TEST_F(Screenshot, ANineSlicedPanelAtFractionalEdgesLeavesNoSeamBetweenItsPieces) {
  // Placed and sized off the pixel grid, as a panel that grows with its rows is.
  for (const Vec2 center : {Vec2{540.3f, 960.7f}, Vec2{541.1f, 959.4f}, Vec2{539.6f, 961.9f}}) {
    SCOPED_TRACE(testing::Message() << center.x << ", " << center.y);
    backend_->Frame(1.0 / 60);
    FixtureSource source([&](DrawList& l) {
      DrawCommand panel = Rect(center, {601.3f, 403.1f}, Color::White());
      panel.kind = DrawKind::Sprite;
      panel.sprite = ProceduralSprites::RoundedRect(44);
      panel.sliced = true;
      l.Add(panel);
    });
    Renderer::Current()->AddSource(&source);
    backend_->Frame(1.0 / 60);
    Capture();
    Renderer::Current()->RemoveSource(&source);
    // Every pixel down the middle column and across the middle row is the panel's.
    for (float y = center.y - 190; y <= center.y + 190; y += 2) EXPECT_GT(At(center.x, y).r, 200) << "y " << y;
    for (float x = center.x - 290; x <= center.x + 290; x += 2) EXPECT_GT(At(x, center.y).r, 200) << "x " << x;
  }
}

TEST_F(Screenshot, TextUsesTheDesktopFontMetrics) {
  // Layout measures with the font files the desktop draws with.
  const TextMeasure& m = TextMeasure::Current();
  EXPECT_GT(m.LineWidth("WWWW", 40), m.LineWidth("iiii", 40));
  FixtureSource source([&](DrawList& l) {
    DrawCommand t;
    t.kind = DrawKind::Text;
    t.space = DrawSpace::Canvas;
    t.center = {540, 960};
    t.size = {1000, 200};
    t.text = "ZOLT";
    t.fontSize = 160;
    t.color = Color::White();
    l.Add(t);
  });
  Renderer::Current()->AddSource(&source);
  backend_->Frame(1.0 / 60);
  Capture();
  Renderer::Current()->RemoveSource(&source);
  int lit = 0;
  for (float x = 340; x < 740; x += 4)
    if (At(x, 960).r > 128) ++lit;
  EXPECT_GT(lit, 10);
}

TEST_F(Screenshot, WritesAPngOfTheFrame) {
  backend_->Frame(1.0 / 60);
  auto file = dir_ / "shot.png";
  ASSERT_TRUE(backend_->SaveScreenshot(file.string()));
  FILE* f = std::fopen(file.string().c_str(), "rb");
  ASSERT_NE(f, nullptr);
  std::vector<uint8_t> bytes(64);
  size_t n = std::fread(bytes.data(), 1, bytes.size(), f);
  std::fclose(f);
  bytes.resize(n);
  int w = 0, h = 0;
  ASSERT_TRUE(SpriteAssets::ReadPngSize(bytes, w, h));
  EXPECT_EQ(w, 540);
  EXPECT_EQ(h, 960);
}

TEST_F(Screenshot, RunStopsAfterTheRequestedFrames) {
  SdlOptions o;
  o.offscreen = true;
  o.frames = 4;
  o.screenshotPath = (dir_ / "run.png").string();
  backend_.reset();
  SdlBackend b(EngineConfig{dir_.string(), 7, false}, o);
  ASSERT_TRUE(b.ok());
  EXPECT_EQ(b.Run(), 0);
  EXPECT_EQ(b.engine().time().frameCount, 4);
  EXPECT_TRUE(std::filesystem::exists(dir_ / "run.png"));
}

}  // namespace

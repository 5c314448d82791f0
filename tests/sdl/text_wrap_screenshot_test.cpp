/*
 * Checks that a wrapped Korean paragraph is laid out and drawn correctly by the desktop backend.
 * One test rasterises each expected glyph directly with FreeType and compares it with the captured
 * pixels; the other lays the same paragraph out on the headless backend and requires the same
 * height and line breaks, then looks for ink where the lines should be. Both build a Paragraph in
 * an engine, run frames so that layout settles, and only then read rectangles or pixels. Canvas
 * coordinates are 1080 x 1920 with y up, the captured image is 540 x 960 with y down, so positions
 * are halved and flipped on the way.
 */
#include <ft2build.h>
#include FT_FREETYPE_H

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/backends/headless/HeadlessBackend.h"
#include "engine/backends/sdl/SdlBackend.h"
#include "engine/render/TextMetrics.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/ContentSizeFitter.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

const char* const kParagraph =
    "바람이 부는 날에는 작은 블록들이 줄을 지어 천천히 내려옵니다. 한 줄이 가득 차면 조용히 사라지고, "
    "빈자리에는 새로운 모양이 찾아옵니다.";
constexpr float kFontSize = 64;
// Centred on the canvas, this spans x 140 to 940, or output pixels 70 to 470.
constexpr float kWidth = 800;

// A wrapped label of the paragraph, fitted to its height, its top edge at y 1500.
struct Paragraph {
  RectTransform* rect = nullptr;
  Text* text = nullptr;

  explicit Paragraph(Engine& e) {
    GameObject& canvasGo = e.CreateObject("Canvas");
    canvasGo.AddComponent<Canvas>();
    GameObject& go = canvasGo.AddChild("paragraph");
    rect = &go.AddComponent<RectTransform>();
    // With the pivot on the top edge, the fitter's change of height moves only the bottom edge.
    // The top stays at 960 + 540 = 1500.
    rect->SetPivot({0.5f, 1});
    // The height of 10 is a placeholder that the ContentSizeFitter replaces during a frame, so the
    // rectangle's height means nothing before one has run.
    rect->SetSizeDelta({kWidth, 10});
    rect->SetAnchoredPosition({0, 540});
    text = &go.AddComponent<Text>();
    text->SetFontSize(kFontSize);
    text->SetRichText(false);
    text->SetWordWrap(true);
    text->SetAlignment(TextAnchor::UpperLeft);
    text->SetText(kParagraph);
    go.AddComponent<ContentSizeFitter>().verticalFit = ContentSizeFitter::FitMode::PreferredSize;
  }

  // Lays the text out again at the rectangle's present width, so call it after a frame.
  std::vector<std::string> Lines() const {
    std::vector<std::string> out;
    for (auto& l : text->LayoutAt(rect->rect().w)) out.push_back(LineText(l));
    return out;
  }
};

// A glyph's coverage as FreeType rasterises it at a pixel size, at a pen origin in
// output pixels (y down).
struct Mask {
  // The box is in output pixels with its top-left corner at x, y; ink holds it row by row.
  // Everything outside counts as empty, and a mask with w of 0 has no ink at all.
  int x = 0, y = 0, w = 0, h = 0;
  std::vector<bool> ink;
  bool At(int px, int py) const {
    int u = px - x, v = py - y;
    return u >= 0 && v >= 0 && u < w && v < h && ink[static_cast<size_t>(v * w + u)];
  }
};

// A non-zero cp is looked up in the font; with cp 0 the glyph index is used as given, and index 0
// is the font's missing-glyph shape. When the library, font or glyph cannot be loaded, the mask
// comes back empty.
Mask Rasterise(const std::string& file, FT_UInt glyphIndexOrZero, char32_t cp, int pixelSize, int penX, int baseY) {
  Mask m;
  FT_Library lib = nullptr;
  if (FT_Init_FreeType(&lib) != 0) return m;
  FT_Face face = nullptr;
  if (FT_New_Face(lib, file.c_str(), 0, &face) == 0) {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    FT_UInt index = cp ? FT_Get_Char_Index(face, cp) : glyphIndexOrZero;
    if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) == 0) {
      const FT_Bitmap& bm = face->glyph->bitmap;
      // FreeType measures bitmap_left rightwards from the pen and bitmap_top upwards from the
      // baseline, hence the subtraction in an image whose y runs down.
      m.x = penX + face->glyph->bitmap_left;
      m.y = baseY - face->glyph->bitmap_top;
      m.w = static_cast<int>(bm.width);
      m.h = static_cast<int>(bm.rows);
      // Rows are pitch bytes apart, which may be more than the width. The threshold is the one
      // Ink() uses, so both sides call the same coverage ink.
      for (int v = 0; v < m.h; ++v)
        for (int u = 0; u < m.w; ++u) m.ink.push_back(bm.buffer[v * bm.pitch + u] > 127);
    }
    FT_Done_Face(face);
  }
  FT_Done_FreeType(lib);
  return m;
}

class TextWrapShot : public ::testing::Test {
 protected:
  void SetUp() override {
    dir_ = std::filesystem::temp_directory_path() / ("zolt_wrap_shot_" + std::to_string(::getpid()));
  }
  void TearDown() override {
    // The backend goes before the folder it was given. The error code keeps a failed removal from
    // throwing out of the teardown.
    backend_.reset();
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // Kept out of SetUp so that a test can finish with a headless engine before the desktop one
  // starts.
  void StartDesktop() {
    SdlOptions o;
    o.offscreen = true;
    backend_ = std::make_unique<SdlBackend>(EngineConfig{dir_.string(), 5, false}, o);
    ASSERT_TRUE(backend_->ok());
  }
  void Draw() {
    for (int i = 0; i < 2; ++i) backend_->Frame(1.0 / 60);
    ASSERT_TRUE(backend_->Capture(w_, h_, px_));
    ASSERT_EQ(w_, 540);
    ASSERT_EQ(h_, 960);
  }
  // Drawn ink at an output pixel: white text on the black clear colour.
  bool Ink(int x, int y) const {
    // Overlap() reads past a mask's box, which can reach over the image's edge; those pixels count
    // as empty.
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return false;
    return px_[(static_cast<size_t>(y) * static_cast<size_t>(w_) + static_cast<size_t>(x)) * 4] > 127;
  }
  // Overlap of the drawn ink with a mask over the mask's box widened by `pad`,
  // at the best shift of up to a pixel (sub-pixel pen positions round either way).
  double Overlap(const Mask& m, int pad = 3) const {
    // The score is shared ink divided by ink in either image: 80 shared pixels out of 100 give
    // 0.8. The widened box makes stray ink around the glyph lower the score.
    double best = 0;
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        int both = 0, either = 0;
        for (int y = m.y - pad; y < m.y + m.h + pad; ++y)
          for (int x = m.x - pad; x < m.x + m.w + pad; ++x) {
            bool a = Ink(x, y), b = m.At(x - dx, y - dy);
            both += a && b;
            either += a || b;
          }
        // With no ink on either side there is nothing to divide by, and the score stays 0.
        if (either) best = std::max(best, static_cast<double>(both) / either);
      }
    return best;
  }

  std::filesystem::path dir_;
  std::unique_ptr<SdlBackend> backend_;
  int w_ = 0, h_ = 0;
  std::vector<uint8_t> px_;
};

TEST_F(TextWrapShot, KoreanParagraphDrawsEveryGlyphFromTheFallbackFont) {
  StartDesktop();
  Paragraph p(backend_->engine());
  Draw();
  const TextMeasure& m = TextMeasure::Current();
  const auto& faces = m.FacePaths();
  // Face 1 is the fallback that the Hangul check below relies on, so a machine with one font stops
  // here with a hint on what to install.
  ASSERT_GE(faces.size(), 2u) << "install fonts-dejavu-core and fonts-nanum";
  auto lines = p.text->LayoutAt(p.rect->rect().w);
  ASSERT_GE(lines.size(), 3u);

  const float scale = 0.5f;  // output pixels per canvas unit
  const int pixelSize = static_cast<int>(std::lround(kFontSize * scale));
  RectF r = p.rect->WorldRect();
  // WorldRect's y is the bottom edge, so the top is y plus height. From there the loop walks down
  // one line height at a time.
  float top = r.y + r.h;
  int hangul = 0;
  for (auto& line : lines) {
    float baseline = top - m.Ascent(kFontSize);
    for (auto& g : m.Place(LineText(line), kFontSize)) {
      // A space has no ink, and its empty mask would trip the width assertion below.
      if (g.codePoint == U' ') continue;
      SCOPED_TRACE(testing::Message() << "U+" << std::hex << static_cast<uint32_t>(g.codePoint));
      // The pen position is relative to the line's start, which is the rectangle's left edge under
      // UpperLeft alignment: 140 + 0 becomes pixel 70.
      int penX = static_cast<int>(std::lround((r.x + g.x) * scale));
      int baseY = static_cast<int>(std::lround((1920 - baseline) * scale));
      if (g.codePoint >= 0xAC00 && g.codePoint <= 0xD7A3) {
        ++hangul;
        EXPECT_EQ(g.face, 1);  // the first font has no Hangul: the fallback draws it
      }
      Mask want = Rasterise(faces[static_cast<size_t>(g.face)], 0, g.codePoint, pixelSize, penX, baseY);
      Mask box = Rasterise(faces[0], 0, 0, pixelSize, penX, baseY);  // the first font's missing-glyph box
      ASSERT_GT(want.w, 0);
      double asGlyph = Overlap(want), asBox = Overlap(box);
      EXPECT_GT(asGlyph, 0.6) << "box overlap " << asBox;
      // A plain overlap could also come from a missing-glyph box of similar size, so the real
      // glyph must win by a clear margin.
      EXPECT_GT(asGlyph, asBox + 0.2);
    }
    top -= line.height;
  }
  // Guards against passing because the loop met hardly any Hangul.
  EXPECT_GT(hangul, 40);
}

TEST_F(TextWrapShot, WrappedHeightAndBreaksMatchHeadless) {
  float headlessHeight = 0;
  std::vector<std::string> headlessLines;
  {
    // The block ends this engine before the desktop one starts, so the height and lines are copied
    // out of it first.
    HeadlessBackend headless({"", 1, false});
    Paragraph p(headless.engine());
    headless.Step();
    headlessHeight = p.rect->size().y;
    headlessLines = p.Lines();
  }
  ASSERT_GE(headlessLines.size(), 3u);

  StartDesktop();
  Paragraph p(backend_->engine());
  Draw();
  // Exact equality is intended to hold: both backends must measure the text alike, and a small
  // difference in widths could move a line break.
  EXPECT_EQ(p.rect->size().y, headlessHeight);
  EXPECT_EQ(p.Lines(), headlessLines);

  // The window draws that layout: ink in every line's band, none below the fitted
  // rectangle or right of its width.
  const TextMeasure& m = TextMeasure::Current();
  RectF r = p.rect->WorldRect();
  float lineH = m.LineHeight(kFontSize);
  // Scans one pixel row from x0 up to but not including x1. Canvas y 1500 becomes row 210.
  auto rowHasInk = [&](float canvasY, int x0, int x1) {
    int y = static_cast<int>((1920 - canvasY) * 0.5f);
    for (int x = x0; x < x1; ++x)
      if (Ink(x, y)) return true;
    return false;
  };
  int left = static_cast<int>(r.x * 0.5f), right = static_cast<int>((r.x + r.w) * 0.5f);
  for (size_t i = 0; i < headlessLines.size(); ++i) {
    float bandTop = r.y + r.h - lineH * static_cast<float>(i);
    bool any = false;
    // Keeps 4 units clear of the band's edges so that a neighbouring line's ink is less likely to
    // count. A step of 2 units is one output pixel, and the scan ends at the first hit.
    for (float y = bandTop - 4; y > bandTop - lineH + 4 && !any; y -= 2) any = rowHasInk(y, left, right);
    EXPECT_TRUE(any) << "line " << i;
  }
  for (float y = r.y - 4; y > r.y - 200; y -= 2) EXPECT_FALSE(rowHasInk(y, 0, w_)) << y;
  // Starts two pixels past the right edge, which leaves room for the soft rim of a glyph that
  // touches it.
  for (float y = r.y; y < r.y + r.h; y += 2) EXPECT_FALSE(rowHasInk(y, right + 2, w_)) << y;
}

}  // namespace

/*
 * Measures text and places glyphs, either from font files or with one fixed advance. Current picks
 * the installed measure or a default built on first need. Measure splits text into lines and
 * relies on the virtual line width and vertical metrics, so both kinds of measure share its
 * multi-line rules. Widths and positions scale linearly with the font size.
 */
#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <atomic>

#include "engine/core/Log.h"
#include "engine/render/FontFaces.h"
#include "engine/render/Utf8.h"

namespace engine {

namespace {
const TextMeasure& Default() {
  // Built on the first call and kept until the program exits, so the font search and its warning
  // happen at most once. Fonts that appear later are not picked up.
  static const std::unique_ptr<TextMeasure> m = []() -> std::unique_ptr<TextMeasure> {
    if (auto fonts = FontTextMeasure::FromPaths(FontFaces::DefaultPaths())) return fonts;
    Log::Warning("No font file found (install fonts-dejavu-core or set ZOLT_FONT); text is measured with fixed advances");
    return std::make_unique<FixedAdvanceTextMeasure>();
  }();
  return *m;
}
// Not owned: an installed measure must outlive its use here, so install null or another one before
// destroying it.
std::atomic<const TextMeasure*> g_installed{nullptr};
}  // namespace

const std::vector<std::string>& TextMeasure::FacePaths() const {
  // Static, because the function returns a reference that must stay valid after the call.
  static const std::vector<std::string> none;
  return none;
}

Vec2 TextMeasure::Measure(const std::string& utf8, float fontSize) const {
  float width = 0;
  int lines = 1;
  size_t start = 0;
  while (true) {
    // The text after the last newline is a line too, even when empty: "a\n" counts two lines, and
    // an empty string counts one line of zero width.
    size_t nl = utf8.find('\n', start);
    std::string line = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    width = std::max(width, LineWidth(line, fontSize));
    if (nl == std::string::npos) break;
    ++lines;
    start = nl + 1;
  }
  // Line height only separates baselines, so it counts once less than the lines. Three lines at
  // size 10 with the default fixed measure give 12 * 2 + 8 + 2 = 34.
  float height = LineHeight(fontSize) * static_cast<float>(lines - 1) + Ascent(fontSize) + Descent(fontSize);
  return {width, height};
}

const TextMeasure& TextMeasure::Current() {
  const TextMeasure* m = g_installed.load();
  return m ? *m : Default();
}

void TextMeasure::Install(const TextMeasure* measure) { g_installed.store(measure); }

size_t FixedAdvanceTextMeasure::CodePoints(const std::string& utf8) {
  size_t n = 0;
  for (unsigned char c : utf8)
    if ((c & 0xC0) != 0x80) ++n;  // continuation bytes do not start a code point
  return n;
}

float FixedAdvanceTextMeasure::LineWidth(const std::string& utf8, float fontSize) const {
  return static_cast<float>(CodePoints(utf8)) * advance_ * fontSize;
}

std::vector<TextMeasure::GlyphPlacement> FixedAdvanceTextMeasure::Place(const std::string& utf8,
                                                                        float fontSize) const {
  std::vector<GlyphPlacement> out;
  float x = 0;
  for (size_t i = 0; i < utf8.size();) {
    // DecodeUtf8 moves i itself, which is why the loop has no increment.
    char32_t cp = DecodeUtf8(utf8, i);
    out.push_back({cp, 0, x, advance_ * fontSize});
    x += advance_ * fontSize;
  }
  return out;
}

FontTextMeasure::FontTextMeasure(std::shared_ptr<const FontFaces> faces) : faces_(std::move(faces)) {}

std::unique_ptr<FontTextMeasure> FontTextMeasure::FromPaths(const std::vector<std::string>& paths) {
  auto faces = std::make_shared<FontFaces>();
  // Null tells Default to fall back to the fixed-advance measure.
  if (faces->Open(paths) == 0) return nullptr;
  return std::make_unique<FontTextMeasure>(std::move(faces));
}

float FontTextMeasure::LineWidth(const std::string& utf8, float fontSize) const {
  // Summed in ems and scaled once, so a line measures the same as its glyphs placed.
  float ems = 0;
  for (size_t i = 0; i < utf8.size();) ems += faces_->Lookup(DecodeUtf8(utf8, i)).advance;
  return ems * fontSize;
}

std::vector<TextMeasure::GlyphPlacement> FontTextMeasure::Place(const std::string& utf8, float fontSize) const {
  std::vector<GlyphPlacement> out;
  float ems = 0;
  for (size_t i = 0; i < utf8.size();) {
    char32_t cp = DecodeUtf8(utf8, i);
    FontFaces::Glyph g = faces_->Lookup(cp);
    if (g.face < 0) continue;
    // The pen offset is taken before this glyph's advance is added: advances of 0.5 and 0.6 em at
    // size 20 put the glyphs at 0 and 10.
    out.push_back({cp, g.face, ems * fontSize, g.advance * fontSize});
    ems += g.advance;
  }
  return out;
}

float FontTextMeasure::LineHeight(float fontSize) const { return faces_->lineHeight() * fontSize; }
float FontTextMeasure::Ascent(float fontSize) const { return faces_->ascender() * fontSize; }
float FontTextMeasure::Descent(float fontSize) const { return faces_->descender() * fontSize; }
const std::vector<std::string>& FontTextMeasure::FacePaths() const { return faces_->paths(); }

}  // namespace engine

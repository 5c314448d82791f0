#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

class FontFaces;

// Font metrics in canvas units for a given font size (the size is the em size in
// the same units the DrawCommand uses). Layout code (text wrapping, best fit,
// content size fitting) and the desktop's drawing both measure through this, so a
// headless run lays text out exactly as the window draws it.
class TextMeasure {
 public:
  // Where one code point of a line goes: the face that draws it and its pen offset.
  struct GlyphPlacement {
    char32_t codePoint = 0;
    int face = 0;
    float x = 0;
    float advance = 0;
  };

  virtual ~TextMeasure() = default;
  // Advance width of a single line (no line breaks) of UTF-8 text.
  virtual float LineWidth(const std::string& utf8, float fontSize) const = 0;
  // Distance between baselines of consecutive lines.
  virtual float LineHeight(float fontSize) const = 0;
  // Height above the baseline of the tallest glyphs.
  virtual float Ascent(float fontSize) const = 0;
  // Depth below the baseline (positive).
  virtual float Descent(float fontSize) const = 0;
  // The glyphs of a single line at their pen positions; code points no font has
  // are left out. Their advances add up to LineWidth.
  virtual std::vector<GlyphPlacement> Place(const std::string& utf8, float fontSize) const = 0;
  // The font files behind the faces of Place (empty: nothing to draw glyphs with).
  virtual const std::vector<std::string>& FacePaths() const;

  // Width and height of possibly multi-line text ('\n' separates lines).
  Vec2 Measure(const std::string& utf8, float fontSize) const;

  // The measure in use: an installed one, else the default font files (see
  // FontFaces::DefaultPaths), else, with a warning, a fixed-advance approximation.
  static const TextMeasure& Current();
  // Installs a measure (null restores the default). The caller keeps it alive.
  static void Install(const TextMeasure* measure);
};

// Every code point advances the same fraction of the font size: deterministic and
// close enough to a proportional sans font for layout decisions. Used where no font
// file can be found.
class FixedAdvanceTextMeasure final : public TextMeasure {
 public:
  explicit FixedAdvanceTextMeasure(float advance = 0.55f, float lineHeight = 1.2f)
      : advance_(advance), lineHeight_(lineHeight) {}
  float LineWidth(const std::string& utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override { return fontSize * lineHeight_; }
  float Ascent(float fontSize) const override { return fontSize * 0.8f; }
  float Descent(float fontSize) const override { return fontSize * 0.2f; }
  std::vector<GlyphPlacement> Place(const std::string& utf8, float fontSize) const override;

  // Number of code points in UTF-8 text (malformed bytes count one each).
  static size_t CodePoints(const std::string& utf8);

 private:
  float advance_;
  float lineHeight_;
};

// The metrics of real font files: unhinted advances, each code point from the
// first face that has it, vertical metrics from the first face.
class FontTextMeasure final : public TextMeasure {
 public:
  explicit FontTextMeasure(std::shared_ptr<const FontFaces> faces);
  // The default font files; null when none opens.
  static std::unique_ptr<FontTextMeasure> FromPaths(const std::vector<std::string>& paths);

  float LineWidth(const std::string& utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override;
  float Ascent(float fontSize) const override;
  float Descent(float fontSize) const override;
  std::vector<GlyphPlacement> Place(const std::string& utf8, float fontSize) const override;
  const std::vector<std::string>& FacePaths() const override;
  const FontFaces& faces() const { return *faces_; }

 private:
  std::shared_ptr<const FontFaces> faces_;
};

}  // namespace engine

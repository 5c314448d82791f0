#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

namespace engine {

// Font metrics in canvas units for a given font size (the size is the line height
// in the same units the DrawCommand uses). Layout code (text wrapping, best fit,
// content size fitting) measures through this so headless runs and the desktop
// agree on the shape of the algorithm, if not on the exact pixels.
class TextMeasure {
 public:
  virtual ~TextMeasure() = default;
  // Advance width of a single line (no line breaks) of UTF-8 text.
  virtual float LineWidth(const std::string& utf8, float fontSize) const = 0;
  // Distance between baselines of consecutive lines.
  virtual float LineHeight(float fontSize) const = 0;
  // Height above the baseline of the tallest glyphs.
  virtual float Ascent(float fontSize) const = 0;
  // Depth below the baseline (positive).
  virtual float Descent(float fontSize) const = 0;

  // Width and height of possibly multi-line text ('\n' separates lines).
  Vec2 Measure(const std::string& utf8, float fontSize) const;

  // The measure in use: the backend installs its font's metrics; until then (and in
  // headless runs) a fixed-advance approximation.
  static const TextMeasure& Current();
  // Installs a measure (null restores the fixed-advance one). The caller keeps it alive.
  static void Install(const TextMeasure* measure);
};

// Every code point advances the same fraction of the font size: deterministic and
// close enough to a proportional sans font for layout decisions.
class FixedAdvanceTextMeasure final : public TextMeasure {
 public:
  explicit FixedAdvanceTextMeasure(float advance = 0.55f, float lineHeight = 1.2f)
      : advance_(advance), lineHeight_(lineHeight) {}
  float LineWidth(const std::string& utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override { return fontSize * lineHeight_; }
  float Ascent(float fontSize) const override { return fontSize * 0.8f; }
  float Descent(float fontSize) const override { return fontSize * 0.2f; }

  // Number of code points in UTF-8 text (malformed bytes count one each).
  static size_t CodePoints(const std::string& utf8);

 private:
  float advance_;
  float lineHeight_;
};

}  // namespace engine

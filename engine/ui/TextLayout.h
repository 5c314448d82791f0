#pragma once
#include <functional>
#include <limits>
#include <vector>

#include "engine/ui/RichText.h"

namespace engine {

class TextMeasure;

// One line of a laid-out label: pieces of the label's runs (text runs cut at the
// line's ends, sprites whole, no line breaks), its width without the spaces a soft
// break leaves at its end, and its height (the tallest run's line height).
struct TextLine {
  std::vector<RichTextRun> runs;
  float width = 0;
  float height = 0;
};

struct TextLayoutOptions {
  // Lines longer than this break at the Unicode line break opportunities; a word
  // wider than a line is cut between its characters. Infinity: only '\n' breaks.
  float maxWidth = std::numeric_limits<float>::infinity();
  float baseFontSize = 32;  // the height of a line with no run on it
  std::function<float(const RichTextRun&)> spriteWidth;  // null: a square of the run's size
};

std::vector<TextLine> LayoutText(const std::vector<RichTextRun>& runs, const TextLayoutOptions& options,
                                 const TextMeasure& measure);

// The characters of a line's text runs (sprites and styles dropped).
std::string LineText(const TextLine& line);

}  // namespace engine

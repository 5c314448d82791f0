#include "engine/render/TextMetrics.h"

#include <algorithm>
#include <atomic>

namespace engine {

namespace {
const FixedAdvanceTextMeasure& Fallback() {
  static const FixedAdvanceTextMeasure m;
  return m;
}
std::atomic<const TextMeasure*> g_installed{nullptr};
}  // namespace

Vec2 TextMeasure::Measure(const std::string& utf8, float fontSize) const {
  float width = 0;
  int lines = 1;
  size_t start = 0;
  while (true) {
    size_t nl = utf8.find('\n', start);
    std::string line = utf8.substr(start, nl == std::string::npos ? std::string::npos : nl - start);
    width = std::max(width, LineWidth(line, fontSize));
    if (nl == std::string::npos) break;
    ++lines;
    start = nl + 1;
  }
  float height = LineHeight(fontSize) * static_cast<float>(lines - 1) + Ascent(fontSize) + Descent(fontSize);
  return {width, height};
}

const TextMeasure& TextMeasure::Current() {
  const TextMeasure* m = g_installed.load();
  return m ? *m : Fallback();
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

}  // namespace engine

/*
 * Measures and mixes colours: channels are made linear, weighted into a luminance, and compared as
 * a ratio.
 */
#include "framework/ui/style/Style.h"

#include <algorithm>
#include <cmath>

namespace zolt::style {

namespace {
float Linear(float c) { return c <= 0.03928f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f); }
}  // namespace

// Alpha is not read, so a translucent colour has to go through Over first.
float Luminance(engine::Color c) { return 0.2126f * Linear(c.r) + 0.7152f * Linear(c.g) + 0.0722f * Linear(c.b); }

float Contrast(engine::Color a, engine::Color b) {
  const float la = Luminance(a), lb = Luminance(b);
  // White on black gives 1.05 / 0.05 = 21, in either argument order.
  return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

engine::Color Over(engine::Color top, engine::Color below) {
  const float t = engine::Clamp01(top.a);
  return {engine::Lerp(below.r, top.r, t), engine::Lerp(below.g, top.g, t), engine::Lerp(below.b, top.b, t), 1};
}

}  // namespace zolt::style

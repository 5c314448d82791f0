#pragma once
#include "framework/ui/style/UiKit.h"

namespace zolt {

// A button opts in one call: its kind, its label's key, an icon, the label's font.
inline style::ButtonOptions ButtonOptionsOf(style::ButtonKind kind, const char* key = nullptr, const char* icon = nullptr,
                                      style::Font font = style::Font::Heading) {
  style::ButtonOptions opts;
  opts.kind = kind;
  opts.key = key;
  opts.icon = icon;
  opts.font = font;
  return opts;
}

}  // namespace zolt

#pragma once
#include "framework/ui/style/UiKit.h"

namespace zolt {

// A button spec in one call: its kind, its label's key, an icon, the label's font.
inline style::ButtonSpec ButtonSpecOf(style::ButtonKind kind, const char* key = nullptr, const char* icon = nullptr,
                                      style::Font font = style::Font::Heading) {
  style::ButtonSpec spec;
  spec.kind = kind;
  spec.key = key;
  spec.icon = icon;
  spec.font = font;
  return spec;
}

}  // namespace zolt

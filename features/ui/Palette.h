#pragma once
#include "framework/ui/style/Style.h"

namespace zolt::palette {

// Older names for the style's colours, kept while screens move to the style.
constexpr engine::Color kInk = style::color::kText;
constexpr engine::Color kGold = style::color::kAccent;
constexpr engine::Color kGreen = style::color::kPrimary;
constexpr engine::Color kPanel = style::color::kSurface;

}  // namespace zolt::palette

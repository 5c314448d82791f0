#pragma once
#include "engine/core/Math.h"

namespace zolt::palette {

// The colours the out-of-game screens and popups share.
constexpr engine::Color kInk{0.95f, 0.95f, 1, 1};
constexpr engine::Color kGold{0.98f, 0.74f, 0.2f, 1};
constexpr engine::Color kGreen{0.25f, 0.72f, 0.38f, 1};
constexpr engine::Color kPanel{0.16f, 0.19f, 0.32f, 1};

}  // namespace zolt::palette

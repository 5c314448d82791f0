/*
 * Offers engine::Color's WithAlpha as a free function, forwarding to it.
 */
#pragma once
#include "engine/core/Math.h"

namespace ColorExtension {
inline engine::Color WithAlpha(engine::Color color, float alpha) { return color.WithAlpha(alpha); }
}  // namespace ColorExtension

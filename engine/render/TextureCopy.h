#pragma once
#include <memory>

#include "engine/render/DrawList.h"

namespace engine {

// The pixel rectangle a sprite covers in its texture, clamped to the texture.
struct PixelRect {
  int x = 0, y = 0;  // top-left, in texture rows (top to bottom)
  int width = 0, height = 0;
};
PixelRect SpritePixelRect(const Sprite& sprite);

// A new texture holding a copy of the sprite's pixels, as wide and high as its
// rectangle, so a card can own its picture whatever atlas the sprite came from.
// Null when the sprite has no texture or covers no pixels.
std::shared_ptr<Texture> CopySpritePixels(const Sprite& sprite);

}  // namespace engine

/*
 * Maps a sprite's uv rectangle to whole texture pixels and copies them row by row, four bytes per
 * pixel, into a new texture. The copy relies on the rectangle being clamped to the texture, which
 * keeps its row offsets inside the source.
 */
#include "engine/render/TextureCopy.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstring>
#include <string>

namespace engine {

PixelRect SpritePixelRect(const Sprite& sprite) {
  PixelRect r;
  if (!sprite.texture) return r;
  const int w = sprite.texture->width;
  const int h = sprite.texture->height;
  // uv has its origin at the bottom-left; texture rows run top to bottom.
  const int left = std::clamp(static_cast<int>(std::lround(sprite.uv.x * w)), 0, w);
  // Edges are rounded one by one and the width is their difference: in a texture 100 wide, uv.x
  // 0.25 and uv.w 0.5 give 25 and 75, so 50 pixels.
  const int right = std::clamp(static_cast<int>(std::lround((sprite.uv.x + sprite.uv.w) * w)), 0, w);
  const int bottom = std::clamp(static_cast<int>(std::lround(sprite.uv.y * h)), 0, h);
  const int top = std::clamp(static_cast<int>(std::lround((sprite.uv.y + sprite.uv.h) * h)), 0, h);
  // Taking the smaller edge and the absolute difference accepts a negative uv extent; the pixels
  // are still copied unmirrored.
  r.x = std::min(left, right);
  r.width = std::abs(right - left);
  // Flips to top-down rows: with height 100, bottom 20 and top 60, the rectangle starts at row 40.
  r.y = h - std::max(bottom, top);
  r.height = std::abs(top - bottom);
  return r;
}

std::shared_ptr<Texture> CopySpritePixels(const Sprite& sprite) {
  const PixelRect r = SpritePixelRect(sprite);
  // A sprite without a texture has an empty rectangle and leaves here, before the texture is
  // dereferenced.
  if (r.width <= 0 || r.height <= 0) return nullptr;
  const Texture& src = *sprite.texture;
  const size_t srcRow = static_cast<size_t>(src.width) * 4;
  if (src.rgba.size() < srcRow * static_cast<size_t>(src.height)) return nullptr;  // pixels not in memory

  static std::atomic<uint64_t> copies{0};
  auto out = std::make_shared<Texture>();
  // The counter gives two copies of the same sprite different keys, and being atomic it does so
  // across threads.
  out->key = src.key + "#copy" + std::to_string(++copies);
  out->width = r.width;
  out->height = r.height;
  const size_t row = static_cast<size_t>(r.width) * 4;
  out->rgba.resize(row * static_cast<size_t>(r.height));
  for (int y = 0; y < r.height; ++y)
    std::memcpy(&out->rgba[static_cast<size_t>(y) * row],
                &src.rgba[static_cast<size_t>(r.y + y) * srcRow + static_cast<size_t>(r.x) * 4], row);
  out->version = 1;
  return out;
}

}  // namespace engine

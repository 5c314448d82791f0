#include "skin_model/loading/SkinThumbnail.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralSprites.h"

namespace zolt {

namespace {

// Signed distance (in pixels) from a point to a rounded box centred at c.
float RoundedBox(float x, float y, float cx, float cy, float half, float r) {
  const float qx = std::abs(x - cx) - (half - r), qy = std::abs(y - cy) - (half - r);
  const float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::hypot(ox, oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

engine::Color Mix(engine::Color a, engine::Color b, float t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// Straight alpha: src over dst.
engine::Color Over(engine::Color src, float coverage, engine::Color dst) {
  const float a = src.a * coverage;
  const float out = a + dst.a * (1 - a);
  if (out <= 0) return {0, 0, 0, 0};
  auto ch = [&](float s, float d) { return (s * a + d * dst.a * (1 - a)) / out; };
  return {ch(src.r, dst.r), ch(src.g, dst.g), ch(src.b, dst.b), out};
}

// Which block colour fills each cell of the 4 x 4 board (row 0 at the top), -1 empty:
// a bar, an L and a square, the way a board looks a few moves in.
constexpr int kPattern[4][4] = {{-1, -1, 0, -1}, {-1, 1, 0, -1}, {1, 1, 0, 2}, {3, 3, 2, 2}};

}  // namespace

std::shared_ptr<const engine::Sprite> SkinThumbnail::Paint(const std::string& key, const Colors& colors) {
  const std::vector<engine::Color> blocks =
      colors.blocks.empty() ? std::vector<engine::Color>{engine::Color::White()} : colors.blocks;
  constexpr float n = kPixels;
  constexpr float board = n * 0.78f, pitch = board / 4, cellHalf = pitch * 0.44f;
  const float origin = (n - board) / 2;
  auto texture = engine::ProceduralSprites::Paint("skin_thumbnail:" + key, kPixels, kPixels, [&](float u, float v) {
    const float x = u * n, y = (1 - v) * n;
    engine::Color out{0, 0, 0, 0};
    // The backdrop: a rounded tile, a shade lighter at the top.
    const float back = RoundedBox(x, y, n / 2, n / 2, n / 2 - 1, n * 0.16f);
    const engine::Color wash = Mix(colors.background, engine::Color::White(), 0.10f * (1 - y / n));
    out = Over(wash, std::clamp(0.5f - back, 0.0f, 1.0f), out);
    const int col = std::clamp(static_cast<int>((x - origin) / pitch), 0, 3);
    const int row = std::clamp(static_cast<int>((y - origin) / pitch), 0, 3);
    const float cx = origin + pitch * (static_cast<float>(col) + 0.5f);
    const float cy = origin + pitch * (static_cast<float>(row) + 0.5f);
    const float d = RoundedBox(x, y, cx, cy, cellHalf, cellHalf * 0.3f);
    const float cover = std::clamp(0.5f - d, 0.0f, 1.0f);
    if (cover <= 0) return out;
    const int b = kPattern[row][col];
    if (b < 0) return Over(colors.cell, cover, out);
    // A block: its colour with a light top-left bevel and a darker bottom-right one.
    const engine::Color base = blocks[static_cast<size_t>(b) % blocks.size()];
    const float lx = (x - cx) / cellHalf, ly = (y - cy) / cellHalf;
    engine::Color c = base;
    if (-ly > 0.55f || -lx > 0.55f) c = Mix(base, engine::Color::White(), 0.28f);
    if (ly > 0.55f || lx > 0.55f) c = Mix(base, engine::Color::Black(), 0.25f);
    c.a = 1;
    return Over(c, cover, out);
  });
  return engine::ProceduralSprites::WholeTexture(texture, kPixels);
}

}  // namespace zolt

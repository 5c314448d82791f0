/*
 * Paints a coin and a coin tile pixel by pixel, each once: the first call fills a function-local
 * static, and later calls hand out the same sprite. Both pictures take their coin from CoinAt,
 * which works in units of the picture's width with the origin at its centre. The tile shrinks that
 * coin and blends it over a bevelled gold square. Edges are softened by turning the distance to
 * the outline into alpha over one pixel.
 */
#include "features/coinblocks/CoinBlockSprites.h"

#include <algorithm>
#include <cmath>

#include "engine/render/ProceduralSprites.h"

namespace zolt {

namespace {

using engine::Color;

Color Shade(Color c, float k) {
  return {std::clamp(c.r * k, 0.0f, 1.0f), std::clamp(c.g * k, 0.0f, 1.0f), std::clamp(c.b * k, 0.0f, 1.0f), c.a};
}

// The coin face at distance r from its centre (radius 0.5), or clear outside it.
Color CoinAt(float x, float y, float px) {
  const float r = std::sqrt(x * x + y * y);
  // Alpha falls from 1 to 0 across one pixel centred on r = 0.48: it is 0.5 at 0.48 itself and 1
  // from half a pixel further in.
  const float alpha = std::clamp((0.48f - r) / px + 0.5f, 0.0f, 1.0f);
  if (alpha <= 0) return Color::Clear();
  Color c = CoinBlockSprites::kGold;
  if (r > 0.40f)
    c = Shade(c, 0.72f);  // rim
  else if (r > 0.30f && r < 0.34f)
    c = Shade(c, 0.85f);  // inner ring
  else
    c = Shade(c, 1.0f + 0.25f * std::clamp(0.2f - std::hypot(x + 0.12f, y - 0.12f), 0.0f, 0.2f) / 0.2f);
  return c.WithAlpha(alpha);
}

}  // namespace

std::shared_ptr<const engine::Sprite> CoinBlockSprites::Coin() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    constexpr int n = 128;
    const float px = 1.0f / n;
    auto tex = engine::ProceduralSprites::Paint("coin_block:coin", n, n,
                                                [&](float u, float v) { return CoinAt(u - 0.5f, v - 0.5f, px); });
    return engine::ProceduralSprites::WholeTexture(tex, n);
  }();
  return sprite;
}

std::shared_ptr<const engine::Sprite> CoinBlockSprites::CoinTile() {
  static const std::shared_ptr<const engine::Sprite> sprite = [] {
    constexpr int n = engine::ProceduralSprites::kBlockPixels;
    const float px = 1.0f / n;
    auto tex = engine::ProceduralSprites::Paint("coin_block:tile", n, n, [&](float u, float v) {
      const float x = u - 0.5f, y = v - 0.5f;
      // Rounded square of half-size 0.47 and corner radius 0.12, as the blocks.
      const float qx = std::fabs(x) - 0.35f, qy = std::fabs(y) - 0.35f;
      // Signed distance to the outline, negative inside. At x = 0.47, y = 0, qx is 0.12 and qy is
      // -0.35, so d = 0.12 + 0 - 0.12 = 0, just on the edge.
      const float d = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - 0.12f;
      const float alpha = std::clamp(0.5f - d / px, 0.0f, 1.0f);
      if (alpha <= 0) return Color::Clear();
      Color c = d > -0.08f ? Shade(kGold, y > x ? 1.15f : 0.6f) : Shade(kGold, 0.9f);
      // The coin, at 0.8 of the tile.
      const Color coin = CoinAt(x / 0.8f, y / 0.8f, px / 0.8f);
      // The coin's alpha serves only as the blend weight, so its soft rim mixes with the gold and
      // leaves no hole in the tile.
      if (coin.a > 0) c = engine::Lerp(c, coin.WithAlpha(1), coin.a);
      return c.WithAlpha(alpha);
    });
    return engine::ProceduralSprites::WholeTexture(tex);
  }();
  return sprite;
}

}  // namespace zolt

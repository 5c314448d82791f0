/*
 * Paints simple shapes into textures and wraps them as shared sprites. Each shape builds a key and
 * asks Cached, which runs its painter only on the first request. Most painters turn a signed
 * distance, negative inside the shape, into alpha, which gives edges about one pixel soft. Cached
 * sprites are kept until the program ends.
 */
#include "engine/render/ProceduralSprites.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>
#include <map>
#include <mutex>

namespace engine {

namespace {

std::mutex g_mutex;
std::map<std::string, std::shared_ptr<const Sprite>>& Cache() {
  static std::map<std::string, std::shared_ptr<const Sprite>> c;
  return c;
}

template <typename Make>
std::shared_ptr<const Sprite> Cached(const std::string& key, Make&& make) {
  // Held while make() runs, so two threads cannot build the same key. A painter must therefore not
  // call Cached itself: the mutex is not recursive and would deadlock.
  std::lock_guard lock(g_mutex);
  auto& c = Cache();
  auto it = c.find(key);
  if (it != c.end()) return it->second;
  auto s = make();
  c.emplace(key, s);
  return s;
}

// Signed distance to a rounded square of half-size h and corner radius r, centred at 0.
float RoundedBoxDistance(float x, float y, float h, float r) {
  // q is how far the point lies beyond the inner box that is r smaller on each side. For h 0.47
  // and r 0.12, the point (0.47, 0) gives qx 0.12 and distance 0, and the centre gives -0.47.
  float qx = std::fabs(x) - (h - r), qy = std::fabs(y) - (h - r);
  float ox = std::max(qx, 0.0f), oy = std::max(qy, 0.0f);
  return std::sqrt(ox * ox + oy * oy) + std::min(std::max(qx, qy), 0.0f) - r;
}

Color Scale(Color c, float k) { return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a}; }
Color Mix(Color a, Color b, float t) { return Lerp(a, b, Clamp01(t)); }

std::string ColorKey(const char* kind, Color c) {
  // Three decimals are finer than one 8-bit colour step (about 0.004), so colours that differ in
  // their bytes get different keys.
  return fmt::format("{}:{:.3f},{:.3f},{:.3f},{:.3f}", kind, c.r, c.g, c.b, c.a);
}

}  // namespace

std::shared_ptr<const Sprite> ProceduralSprites::WholeTexture(std::shared_ptr<const Texture> t, float ppu) {
  auto s = std::make_shared<Sprite>();
  s->pixelSize = {static_cast<float>(t->width), static_cast<float>(t->height)};
  s->pixelsPerUnit = ppu;
  // Moved last, because the lines above still read the size through t.
  s->texture = std::move(t);
  return s;
}

std::shared_ptr<const Sprite> ProceduralSprites::Block(Color color) {
  std::string key = ColorKey("block", color);
  // Capturing by reference works because Cached calls the painter before it returns.
  return Cached(key, [&] {
    const float px = 1.0f / kBlockPixels;
    auto tex = Paint(key, kBlockPixels, kBlockPixels, [&](float u, float v) {
      float x = u - 0.5f, y = v - 0.5f;
      // Half-size 0.47 leaves a transparent margin of 3 of the 100 pixels on each side.
      float d = RoundedBoxDistance(x, y, 0.47f, 0.12f);
      float alpha = Clamp01(0.5f - d / px);  // one pixel of anti-aliasing
      if (alpha <= 0) return Color::Clear();
      // Bevel: the outer band is lit on the top-left and shaded on the bottom-right.
      float band = 0.11f;
      Color c = color;
      if (d > -band) {
        float k = (y - x);  // > 0 towards top-left
        c = k > 0 ? Mix(color, Color::White(), 0.45f) : Scale(color, 0.6f);
        // Fades the bevel in over two pixels, so its inner border is not a hard step.
        float edge = Clamp01((d + band) / (px * 2));
        c = Mix(color, c, edge);
      } else {
        // A soft highlight on the face.
        float hl = Clamp01(1 - std::sqrt((x + 0.12f) * (x + 0.12f) + (y - 0.12f) * (y - 0.12f)) * 3.0f);
        c = Mix(color, Color::White(), hl * 0.18f);
      }
      return c.WithAlpha(color.a * alpha);
    });
    return WholeTexture(tex);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::Cell(Color color) {
  std::string key = ColorKey("cell", color);
  return Cached(key, [&] {
    const float px = 1.0f / kBlockPixels;
    auto tex = Paint(key, kBlockPixels, kBlockPixels, [&](float u, float v) {
      float d = RoundedBoxDistance(u - 0.5f, v - 0.5f, 0.48f, 0.08f);
      float alpha = Clamp01(0.5f - d / px);
      if (alpha <= 0) return Color::Clear();
      // The rim is the outer 0.04, or 4 pixels, at 75% brightness.
      Color c = d > -0.04f ? Scale(color, 0.75f) : color;
      return c.WithAlpha(color.a * alpha);
    });
    return WholeTexture(tex);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::SoftCircle() {
  return Cached("softcircle", [] {
    auto tex = Paint("softcircle", 64, 64, [](float u, float v) {
      // Scaled so that r is 1 at the middle of each texture edge; the corners lie beyond and clamp
      // to alpha 0.
      float r = std::sqrt((u - 0.5f) * (u - 0.5f) + (v - 0.5f) * (v - 0.5f)) * 2;
      float a = Clamp01(1 - r);
      // Smoothstep flattens the falloff at the centre and the rim: a = 0.25 gives about 0.16, a =
      // 0.5 gives 0.5.
      return Color(1, 1, 1, a * a * (3 - 2 * a));
    });
    return WholeTexture(tex);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::White() {
  return Cached("white", [] {
    auto tex = Paint("white", 8, 8, [](float, float) { return Color::White(); });
    // 8 pixels at 8 per unit make the sprite exactly one world unit wide.
    return WholeTexture(tex, 8);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::RoundedRect(int radius) {
  // Clamped before the key is built, so radius 0 and radius 1 share one sprite.
  radius = std::clamp(radius, 1, 64);
  std::string key = fmt::format("roundrect:{}", radius);
  return Cached(key, [&] {
    // Two corners plus two pixels between them for nine-slicing to stretch: radius 24 gives 50
    // pixels with borders of 24.
    int size = radius * 2 + 2;
    float r = static_cast<float>(radius);
    auto tex = Paint(key, size, size, [&](float u, float v) {
      // Working in pixels makes the distance a pixel count, so the alpha below needs no scaling.
      float x = (u - 0.5f) * static_cast<float>(size), y = (v - 0.5f) * static_cast<float>(size);
      float d = RoundedBoxDistance(x, y, static_cast<float>(size) * 0.5f, r);
      return Color(1, 1, 1, Clamp01(0.5f - d));
    });
    auto s = std::make_shared<Sprite>();
    s->pixelSize = {static_cast<float>(size), static_cast<float>(size)};
    s->borderLeft = s->borderRight = s->borderTop = s->borderBottom = r;
    s->texture = tex;
    return std::shared_ptr<const Sprite>(s);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::Disc() {
  return Cached("disc", [] {
    constexpr int kSize = 128;
    auto tex = Paint("disc", kSize, kSize, [](float u, float v) {
      // Coverage from the signed distance to the rim, one pixel wide.
      const float d = std::hypot(u - 0.5f, v - 0.5f) * kSize - (kSize * 0.5f - 1);
      // The rim radius is 63 of 64 pixels, which leaves room for the soft edge inside the texture.
      return Color(1, 1, 1, Clamp01(0.5f - d));
    });
    return WholeTexture(tex, kSize);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::Ring(float band) {
  band = std::clamp(band, 0.02f, 1.0f);
  const std::string key = fmt::format("ring:{:.3f}", band);
  return Cached(key, [&] {
    constexpr int kSize = 128;
    // The default band of 0.18 puts the hole's radius at 63 * 0.82, about 51.7 pixels.
    const float outer = kSize * 0.5f - 1, inner = outer * (1 - band);
    auto tex = Paint(key, kSize, kSize, [&](float u, float v) {
      const float r = std::hypot(u - 0.5f, v - 0.5f) * kSize;
      // The larger distance wins, so a pixel must be inside the outer circle and outside the hole.
      // A band of 1 shrinks the hole to nothing and gives a full disc.
      const float d = std::max(r - outer, inner - r);
      return Color(1, 1, 1, Clamp01(0.5f - d));
    });
    return WholeTexture(tex, kSize);
  });
}

std::shared_ptr<const Sprite> ProceduralSprites::BubbleTail() {
  return Cached("bubbletail", [] {
    constexpr int kW = 64, kH = 48;
    auto tex = Paint("bubbletail", kW, kH, [](float u, float v) {
      // In pixels, the tip at (0, 0) and the base along the top edge, 2 px past it
      // so the bubble above covers the seam.
      const float x = (u - 0.5f) * kW, y = v * kH;
      const float halfBase = kW * 0.5f - 1, height = static_cast<float>(kH);
      // Distance to the two slanted sides (negative inside), rounded at the tip.
      const float len = std::hypot(halfBase, height);
      // Taking |x| handles both sides at once. At y = 24, half the height, the side is crossed at
      // |x| = 15.5, half of halfBase.
      const float side = (std::fabs(x) * height - y * halfBase) / len;
      // y stays below 48, so this is negative for every pixel and the top row is not faded along
      // the base.
      const float top = y - (height + 2);
      const float d = std::max(side + 3.0f, top) - 3.0f;
      return Color(1, 1, 1, Clamp01(0.5f - d));
    });
    // 64 pixels per unit make the tail 1 unit wide and 0.75 high.
    return WholeTexture(tex, kW);
  });
}

}  // namespace engine

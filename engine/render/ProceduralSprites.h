#pragma once
#include <memory>
#include <string>

#include "engine/render/DrawList.h"

namespace engine {

// Sprites drawn in code, so the game has pictures without image files. Each is made
// once per key and shared; pixels are straight (not premultiplied) RGBA.
class ProceduralSprites {
 public:
  static constexpr int kBlockPixels = 100;  // one world unit at 100 pixels per unit

  // A rounded square with a light top-left bevel and a dark bottom-right one.
  static std::shared_ptr<const Sprite> Block(Color color);
  // A board cell: a rounded square of the fill colour with a thin darker rim.
  static std::shared_ptr<const Sprite> Cell(Color color);
  // A white disc whose alpha falls off towards the rim; tint it with the command colour.
  static std::shared_ptr<const Sprite> SoftCircle();
  // A plain white square (flat shapes tinted by colour).
  static std::shared_ptr<const Sprite> White();
  // A white rounded rectangle, nine-sliced at its corners (buttons and panels).
  static std::shared_ptr<const Sprite> RoundedRect(int radiusPixels = 24);
  // A white disc with an anti-aliased rim (dots, round buttons, badges).
  static std::shared_ptr<const Sprite> Disc();
  // A white ring: a disc with a hole, the band a fraction of the radius wide.
  static std::shared_ptr<const Sprite> Ring(float bandFraction = 0.18f);
  // A speech bubble's tail: a white triangle pointing down with a rounded tip, its
  // top edge meant to sit under a RoundedRect's bottom edge.
  static std::shared_ptr<const Sprite> BubbleTail();

  // Builds a texture from a per-pixel function of normalised (u, v), v up.
  template <typename F>
  static std::shared_ptr<Texture> Paint(const std::string& key, int w, int h, F&& pixel) {
    auto t = std::make_shared<Texture>();
    t->key = key;
    t->width = w;
    t->height = h;
    t->rgba.resize(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    for (int y = 0; y < h; ++y)
      for (int x = 0; x < w; ++x) {
        Color c = pixel((x + 0.5f) / static_cast<float>(w), 1 - (y + 0.5f) / static_cast<float>(h));
        uint8_t* p = &t->rgba[(static_cast<size_t>(y) * static_cast<size_t>(w) + static_cast<size_t>(x)) * 4];
        p[0] = ToByte(c.r);
        p[1] = ToByte(c.g);
        p[2] = ToByte(c.b);
        p[3] = ToByte(c.a);
      }
    t->version = 1;
    return t;
  }
  static std::shared_ptr<const Sprite> WholeTexture(std::shared_ptr<const Texture> t, float pixelsPerUnit = 100);

  static uint8_t ToByte(float v) { return static_cast<uint8_t>(Clamp01(v) * 255.0f + 0.5f); }
};

}  // namespace engine

/*
 * Paints the item pictures from distance formulas: each pixel function takes u and v, moves the
 * origin to the picture's centre, and returns white with a computed alpha. Make paints a picture
 * on its first request and hands out the cached sprite afterwards. ArrowArc and Edge supply the
 * shapes and their soft outlines, in fractions of the picture's side. The coin and the hand are
 * not painted here but come from the style's icon set.
 */
#include "features/ui/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "engine/render/ProceduralSprites.h"
#include "framework/ui/style/Icons.h"

namespace zolt {

namespace {

// Edge scales by this too, so an outline stays about one pixel soft at any size.
constexpr int kPixels = 128;
constexpr float kPi = std::numbers::pi_v<float>;

// The key alone decides a cache hit, so a changed pixel function under a used key has no effect
// until the next run. The auto parameter makes this a template: each lambda has a cache of its
// own.
std::shared_ptr<engine::Sprite> Make(const std::string& key, auto&& pixel) {
  static std::unordered_map<std::string, std::shared_ptr<engine::Sprite>> cache;
  if (auto it = cache.find(key); it != cache.end()) return it->second;
  auto tex = engine::ProceduralSprites::Paint(key, kPixels, kPixels, pixel);
  // Callers share this one mutable sprite, so a change made through one pointer shows everywhere.
  auto sprite = std::const_pointer_cast<engine::Sprite>(engine::ProceduralSprites::WholeTexture(tex, kPixels));
  cache[key] = sprite;
  return sprite;
}

// Coverage of a soft edge: 1 inside, 0 outside, over about one pixel.
float Edge(float distanceInside) { return std::clamp(distanceInside * kPixels + 0.5f, 0.0f, 1.0f); }

// An arc band of the ring with an arrowhead at its end; angles in radians, counter-clockwise.
float ArrowArc(float x, float y, float from, float to) {
  // atan2 gives -pi to pi and the loop only adds turns, so `from` must not lie below -pi. With
  // from = 3.39, an angle of -1 becomes 5.28 and can be compared with `to`.
  const float r = std::sqrt(x * x + y * y);
  float a = std::atan2(y, x);
  while (a < from) a += 2 * kPi;
  const float ring = 0.28f, half = 0.055f;
  float cover = 0;
  if (a <= to) cover = Edge(half - std::abs(r - ring));
  // Arrowhead: a triangle at angle `to`, pointing along the turn.
  const float cx = ring * std::cos(to), cy = ring * std::sin(to);
  const float tx = -std::sin(to), ty = std::cos(to);  // tangent
  const float nx = std::cos(to), ny = std::sin(to);   // outward
  const float px = x - cx, py = y - cy;
  // The offset from the arc's end, split into distance along the turn and distance across the
  // band.
  const float along = px * tx + py * ty, across = px * nx + py * ny;
  const float len = 0.16f, width = 0.13f;
  // Starts slightly behind the arc's end so that no seam shows between band and head.
  if (along >= -0.01f && along <= len) {
    // Half the head's width shrinks evenly to the tip: 0.13 at the base, 0.065 at along = 0.08, 0
    // at 0.16.
    const float w = width * (1 - along / len);
    // The larger coverage wins; a sum could exceed 1 where band and head overlap.
    cover = std::max(cover, Edge(w - std::abs(across)));
  }
  return cover;
}

}  // namespace

// Names match exactly, case included; an empty name gets the dot as well.
std::shared_ptr<engine::Sprite> ItemIcons::ForItem(const std::string& itemName) {
  if (itemName == "reroll")
    return Make("item_icon_reroll", [](float u, float v) {
      const float x = u - 0.5f, y = v - 0.5f;
      // The second arc is the first turned by half a circle. Each spans 2.35 radians, about 135
      // degrees, which leaves gaps for the heads.
      const float a = std::max(ArrowArc(x, y, 0.25f, 2.6f), ArrowArc(x, y, 0.25f + kPi, 2.6f + kPi));
      return engine::Color{1, 1, 1, a};
    });
  if (itemName == "rotation")
    return Make("item_icon_rotation", [](float u, float v) {
      const float x = u - 0.5f, y = v - 0.5f;
      const float ring = ArrowArc(x, y, -2.2f, 2.0f);
      // A small square in the middle: the shape that turns.
      const float box = Edge(0.09f - std::max(std::abs(x), std::abs(y)));
      return engine::Color{1, 1, 1, std::max(ring, box)};
    });
  return Make("item_icon_dot", [](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f;
    return engine::Color{1, 1, 1, Edge(0.2f - std::sqrt(x * x + y * y))};
  });
}

std::shared_ptr<engine::Sprite> ItemIcons::Coin() { return style::Icons::Get(style::icon::kCoin); }

std::shared_ptr<engine::Sprite> ItemIcons::RotationMarker() {
  return Make("item_rotation_marker", [](float u, float v) {
    const float x = u - 0.5f, y = v - 0.5f;
    const float r = std::sqrt(x * x + y * y);
    const float a = std::atan2(y, x);
    // Eight steps of 45 degrees, each drawn for its first 30 and blank for 15. Adding pi keeps the
    // fmod argument from going negative.
    const bool dash = std::fmod(a + kPi, kPi / 4) < kPi / 6;
    const float band = Edge(0.04f - std::abs(r - 0.42f));
    return engine::Color{1, 1, 1, dash ? band : 0.0f};
  });
}

std::shared_ptr<engine::Sprite> ItemIcons::PointingHand() { return style::Icons::Get(style::icon::kHand); }

}  // namespace zolt

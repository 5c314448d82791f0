#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

struct RectF {
  float x = 0, y = 0, w = 0, h = 0;  // x, y: bottom-left corner
  bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
  bool operator==(const RectF&) const = default;
};

// Pixels a backend can draw: an RGBA8 image, made in code or loaded from a PNG.
struct Texture {
  std::string key;
  int width = 0, height = 0;
  std::vector<uint8_t> rgba;  // width * height * 4, rows top to bottom
  uint64_t version = 0;       // bump when pixels change, so backends re-upload
};

// A region of a texture.
struct Sprite {
  std::shared_ptr<const Texture> texture;
  RectF uv{0, 0, 1, 1};  // normalised, origin bottom-left
  Vec2 pixelSize;        // natural size in pixels
  float pixelsPerUnit = 100;  // world size = pixelSize / pixelsPerUnit
  // Inner rectangle for nine-slice drawing, in pixels from each edge (0: none).
  float borderLeft = 0, borderBottom = 0, borderRight = 0, borderTop = 0;
};

enum class DrawKind { Sprite, Rect, Text, Mesh };
// World: game space through the camera. Canvas: the logical 1080 x 1920 UI canvas,
// origin bottom-left, y up.
enum class DrawSpace { World, Canvas };
enum class FillMethod { None, Horizontal, Vertical, Radial360 };
enum class TextAlign { Left, Center, Right };

struct DrawCommand {
  DrawKind kind = DrawKind::Rect;
  DrawSpace space = DrawSpace::Canvas;
  int layer = 0;   // sorting layer value (see SortingLayers)
  int order = 0;   // order within the layer
  uint64_t seq = 0;  // submission order breaks ties

  Vec2 center;          // of the quad, in its space
  Vec2 size;            // width and height
  float rotationDeg = 0;
  Color color;
  std::shared_ptr<const Sprite> sprite;  // null: a flat rectangle
  bool flipX = false, flipY = false;     // mirror the sprite inside its quad
  bool sliced = false;  // nine-slice by the sprite's borders (canvas units = pixels)

  // Image fill: the visible fraction of the quad.
  FillMethod fill = FillMethod::None;
  float fillAmount = 1;
  bool fillFromEnd = false;  // fill from the right/top (radial: clockwise)
  int fillOrigin = 0;        // radial start: 0 bottom, 1 right, 2 top, 3 left

  // Material properties applied by the backend.
  float saturation = 1;  // 0 grey .. 1 normal
  float exposure = 1;    // brightness factor

  // Text
  std::string text;  // plain text (rich text is resolved before drawing)
  float fontSize = 32;
  TextAlign align = TextAlign::Center;

  // Mesh: triangles in the command's space (x, y pairs), one colour.
  std::vector<Vec2> triangles;

  // Only pixels inside clip are drawn when hasClip (scroll views, masks).
  bool hasClip = false;
  RectF clip;
};

// How world space maps onto the logical screen (the canvas): an orthographic camera
// centred on `position` showing 2 * orthographicSize world units from bottom to top.
struct WorldView {
  Vec2 position{0, 0};
  float orthographicSize = 5;
  Vec2 screenSize{1080, 1920};
  float PixelsPerUnit() const { return screenSize.y / (2 * orthographicSize); }
  Vec2 WorldToScreen(Vec2 w) const {
    return (w - position) * PixelsPerUnit() + screenSize * 0.5f;
  }
  Vec2 ScreenToWorld(Vec2 s) const { return (s - screenSize * 0.5f) / PixelsPerUnit() + position; }
  bool operator==(const WorldView&) const = default;
};

// What one frame draws. Backends draw the commands in Sorted() order.
class DrawList {
 public:
  void Clear() {
    commands_.clear();
    seq_ = 0;
  }
  DrawCommand& Add(DrawCommand cmd) {
    cmd.seq = seq_++;
    commands_.push_back(std::move(cmd));
    return commands_.back();
  }
  const std::vector<DrawCommand>& commands() const { return commands_; }
  // World commands first (layer, order, seq), then canvas commands on top.
  std::vector<const DrawCommand*> Sorted() const;

  // The camera of this frame; world-space commands go through it. Clear keeps it.
  const WorldView& view() const { return view_; }
  void SetView(const WorldView& v) { view_ = v; }

 private:
  WorldView view_;
  std::vector<DrawCommand> commands_;
  uint64_t seq_ = 0;
};

// Named sorting layers; a name not listed gets a value after the known ones.
class SortingLayers {
 public:
  static int Value(const std::string& name);
};

}  // namespace engine

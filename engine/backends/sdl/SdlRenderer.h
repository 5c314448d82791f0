#pragma once
#include <SDL.h>

#include <cstddef>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlFonts;

// Draws a frame's draw list: the logical 1080 x 1920 canvas letterboxed into the
// output, world commands through the frame's view, material saturation and exposure
// applied to copies of the textures on the CPU. Axis-aligned quads (sprites, glyphs,
// rectangles, nine-slice pieces, bar fills) go through SDL's rectangle copies and
// fills; only rotated quads, radial fills and meshes go through SDL_RenderGeometry.
// On the software renderer an image drawn at the same size and tint in two frames
// running is kept scaled and tinted, so it then blits without per-pixel scaling.
// What an opaque quad over the whole canvas hides is not drawn.
class SdlRenderer {
 public:
  // target: the surface a software renderer draws into, when the caller owns it (a
  // software renderer on a window finds its own); blended fills then go straight
  // into its pixels.
  SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts, SDL_Surface* target = nullptr);
  ~SdlRenderer();
  SdlRenderer(const SdlRenderer&) = delete;
  SdlRenderer& operator=(const SdlRenderer&) = delete;

  void Draw(const DrawList& list);

  // Letterbox of the canvas in output pixels.
  struct Fit {
    float scale = 0.5f, offsetX = 0, offsetY = 0;
  };
  Fit fit() const;
  // An output pixel position as canvas units, origin bottom-left.
  Vec2 OutputToCanvas(float x, float y) const;

 private:
  struct Vertex {
    float x, y;  // canvas units, relative to the command's centre before rotation
    float u, v;  // texture coordinates, origin top-left
  };
  // An uploaded image and the pixels it was made from (valid while its command draws).
  struct Source {
    SDL_Texture* texture = nullptr;
    const uint8_t* rgba = nullptr;
    int w = 0, h = 0;
    bool opaque = false;
  };
  Source TextureFor(const std::shared_ptr<const Texture>& tex, float saturation, float exposure);
  struct GlyphEntry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (a space, or no glyph)
    int w = 0, h = 0, left = 0, top = 0;
    uint64_t lastUsed = 0;
    std::vector<uint8_t> rgba;
  };
  const GlyphEntry& Glyph(const std::string& fontPath, int pixelSize, char32_t cp);
  struct Placed {
    Vec2 center;      // canvas units
    float units = 1;  // command units to canvas units
  };
  static Placed Place(const DrawCommand& cmd, const WorldView& view);
  Source SpriteSource(const DrawCommand& cmd, const Sprite& sp, Color& tint);
  bool Covers(const DrawCommand& cmd, const WorldView& view, const Fit& f, const SDL_Rect& box);
  void BlendFill(const SDL_Rect& r, SDL_Color c);
  void DrawCommandNow(const DrawCommand& cmd, const WorldView& view, const Fit& f);
  void DrawText(const DrawCommand& cmd, Vec2 center, float unitsToCanvas, const Fit& f, Color color);
  void Submit(SDL_Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices, Vec2 center,
              float rotationDeg, Color color, const Fit& f);
  // One axis-aligned quad: output pixels (top-left origin, x0 < x1, y0 < y1) and the
  // texture coordinates at its left, top, right and bottom edges (u0 > u1: mirrored).
  struct Quad {
    float x0, y0, x1, y1;
    float u0, v0, u1, v1;
  };
  void DrawQuad(const Source* src, const Quad& q, Color tint);
  SDL_Texture* Scaled(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip, SDL_Color tint);
  static void Nearest(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip, SDL_Color tint,
                      std::vector<uint32_t>& out);
  static bool Smooth(const Source& src, const SDL_Rect& from, int w, int h, SDL_RendererFlip flip, SDL_Color tint,
                     std::vector<uint32_t>& out);
  void SetClip(const SDL_Rect* rect);
  void DestroyTexture(SDL_Texture* t);
  void Purge();

  SDL_Renderer* r_;
  SdlFonts* fonts_;
  SDL_Surface* target_ = nullptr;
  SDL_Window* window_ = nullptr;  // a software renderer's window, whose surface is the target
  bool software_ = false;
  bool smooth_ = false;  // scaled images filtered linearly (a window), else nearest
  uint64_t frame_ = 0;
  SDL_Rect clip_{0, 0, 0, 0};  // what draws may touch, output pixels

  struct Upload {
    SDL_Texture* texture = nullptr;
    std::vector<uint8_t> graded;  // the pixels when graded; empty: the source's own
    bool opaque = false;
  };
  struct TextureEntry {
    std::weak_ptr<const Texture> source;
    uint64_t version = 0;
    std::map<int, Upload> variants;  // by quantised saturation and exposure
    uint64_t lastUsed = 0;
  };
  struct ScaledKey {
    int x, y, w, h;     // source rectangle, texture pixels
    int dw, dh, flip;   // drawn size, output pixels
    uint32_t tint;
    bool operator==(const ScaledKey&) const = default;
  };
  struct ScaledHash {
    size_t operator()(const ScaledKey& k) const;
  };
  struct ScaledEntry {
    SDL_Texture* texture = nullptr;  // null until asked for in two frames running
    uint64_t lastUsed = 0;
    size_t bytes = 0;
  };
  // By the texture they were made from, so they go with it.
  std::map<SDL_Texture*, std::unordered_map<ScaledKey, ScaledEntry, ScaledHash>> scaled_;
  size_t scaledBytes_ = 0;
  std::map<const Texture*, TextureEntry> textures_;
  std::map<std::string, GlyphEntry> glyphs_;  // by font file, pixel size and code point
};

}  // namespace engine

#pragma once
#include <SDL.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace engine {

class SdlFonts;

// Draws a frame's draw list with SDL_RenderGeometry: the logical 1080 x 1920 canvas
// letterboxed into the output, world commands through the frame's view, material
// saturation and exposure applied to copies of the textures on the CPU.
class SdlRenderer {
 public:
  SdlRenderer(SDL_Renderer* renderer, SdlFonts* fonts);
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
  struct Batch {
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
  };
  SDL_Texture* TextureFor(const std::shared_ptr<const Texture>& tex, float saturation, float exposure);
  struct GlyphEntry {
    SDL_Texture* texture = nullptr;  // null: nothing to draw (a space, or no glyph)
    int w = 0, h = 0, left = 0, top = 0;
    uint64_t lastUsed = 0;
  };
  const GlyphEntry& Glyph(const std::string& fontPath, int pixelSize, char32_t cp);
  void DrawCommandNow(const DrawCommand& cmd, const WorldView& view, const Fit& f);
  void DrawText(const DrawCommand& cmd, Vec2 center, float unitsToCanvas, const Fit& f, Color color);
  void Submit(SDL_Texture* tex, const std::vector<Vertex>& verts, const std::vector<int>& indices, Vec2 center,
              float rotationDeg, Color color, const Fit& f);
  void Purge();

  SDL_Renderer* r_;
  SdlFonts* fonts_;
  uint64_t frame_ = 0;

  struct TextureEntry {
    std::weak_ptr<const Texture> source;
    uint64_t version = 0;
    std::map<int, SDL_Texture*> variants;  // by quantised saturation and exposure
    uint64_t lastUsed = 0;
  };
  std::map<const Texture*, TextureEntry> textures_;
  std::map<std::string, GlyphEntry> glyphs_;  // by font file, pixel size and code point
};

}  // namespace engine

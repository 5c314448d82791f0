/*
 * Turns a code point into an RGBA glyph image with FreeType. Render opens each font file on first
 * use and keeps its face in Impl, so later glyphs from the same path skip the opening.
 */
#include "engine/backends/sdl/SdlFonts.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

struct SdlFonts::Impl {
  FT_Library library = nullptr;
  // A null entry is kept on purpose: a file that failed is neither opened nor logged again.
  std::map<std::string, FT_Face> faces;  // null: the file failed to open
  ~Impl() {
    // Faces belong to the library, so they are released before it.
    for (auto& [p, f] : faces)
      if (f) FT_Done_Face(f);
    if (library) FT_Done_FreeType(library);
  }
};

SdlFonts::SdlFonts() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    impl_->library = nullptr;
    Log::Warning("FreeType cannot start; text will not be drawn");
  }
}

SdlFonts::~SdlFonts() = default;

bool SdlFonts::Render(const std::string& path, int pixelSize, char32_t cp, Bitmap& out) {
  if (!impl_->library) return false;
  auto it = impl_->faces.find(path);
  if (it == impl_->faces.end()) {
    FT_Face face = nullptr;
    if (FT_New_Face(impl_->library, path.c_str(), 0, &face) != 0) {
      Log::Warning("Font {0} cannot be opened", path);
      face = nullptr;
    }
    it = impl_->faces.emplace(path, face).first;
  }
  FT_Face face = it->second;
  if (!face) return false;
  FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0) return false;  // never draw the missing-glyph box
  if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(std::clamp(pixelSize, 1, 512))) != 0) return false;
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT) != 0) return false;
  const FT_Bitmap& bm = face->glyph->bitmap;
  out.w = static_cast<int>(bm.width);
  out.h = static_cast<int>(bm.rows);
  out.left = face->glyph->bitmap_left;
  out.top = face->glyph->bitmap_top;
  // Every byte starts at 255, which makes the colour white; the loop then replaces only alpha with
  // the coverage. A bitmap that is not 8-bit grey succeeds only when empty, as a space may be.
  out.rgba.assign(static_cast<size_t>(out.w) * static_cast<size_t>(out.h) * 4, 255);
  if (bm.pixel_mode != FT_PIXEL_MODE_GRAY) return out.w == 0 || out.h == 0;
  for (int y = 0; y < out.h; ++y)
    for (int x = 0; x < out.w; ++x)
      out.rgba[(static_cast<size_t>(y) * static_cast<size_t>(out.w) + static_cast<size_t>(x)) * 4 + 3] =
          bm.buffer[static_cast<ptrdiff_t>(y) * bm.pitch + x];
  return true;
}

}  // namespace engine

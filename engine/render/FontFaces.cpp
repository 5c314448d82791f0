/*
 * Opens font files with FreeType and answers which face has a code point and how wide it is. Open
 * appends usable faces in order, takes the vertical metrics from the first, and empties the glyph
 * cache that Lookup fills. DefaultPaths only proposes files for Open.
 */
#include "engine/render/FontFaces.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_ADVANCES_H

#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <unordered_map>

#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"

namespace engine {

struct FontFaces::Impl {
  FT_Library library = nullptr;
  std::vector<FT_Face> faces;
  mutable std::mutex mutex;
  mutable std::unordered_map<char32_t, Glyph> cache;

  ~Impl() {
    // Faces go before the library, because FT_Done_FreeType also destroys the faces that still
    // belong to it.
    for (FT_Face f : faces) FT_Done_Face(f);
    if (library) FT_Done_FreeType(library);
  }
};

FontFaces::FontFaces() : impl_(std::make_unique<Impl>()) {
  if (FT_Init_FreeType(&impl_->library) != 0) {
    // Null marks FreeType as unusable: Open then returns 0 and the destructor skips the library.
    impl_->library = nullptr;
    Log::Warning("FreeType cannot start");
  }
}

FontFaces::~FontFaces() = default;

size_t FontFaces::Open(const std::vector<std::string>& paths) {
  if (!impl_->library) return 0;
  for (const auto& p : paths) {
    std::error_code ec;
    // The error_code overload reports a missing or unreadable path without throwing, so the file
    // is just skipped.
    if (!std::filesystem::is_regular_file(p, ec)) continue;
    FT_Face face = nullptr;
    if (FT_New_Face(impl_->library, p.c_str(), 0, &face) != 0 || !face) {
      Log::Warning("Font {0} cannot be opened", p);
      continue;
    }
    if (!FT_IS_SCALABLE(face) || face->units_per_EM == 0) {
      FT_Done_Face(face);
      Log::Warning("Font {0} is not scalable", p);
      continue;
    }
    if (impl_->faces.empty()) {
      float em = static_cast<float>(face->units_per_EM);
      ascender_ = static_cast<float>(face->ascender) / em;
      // FreeType gives the descender as negative below the baseline; the sign is turned here.
      descender_ = static_cast<float>(-face->descender) / em;
      lineHeight_ = static_cast<float>(face->height) / em;
    }
    // Both lists grow together, so Glyph::face also indexes paths().
    impl_->faces.push_back(face);
    paths_.push_back(p);
  }
  std::lock_guard lock(impl_->mutex);
  // A code point cached as missing may exist in a face just added.
  impl_->cache.clear();
  // Counts faces from earlier calls too.
  return impl_->faces.size();
}

size_t FontFaces::count() const { return impl_->faces.size(); }

FontFaces::Glyph FontFaces::Lookup(char32_t cp) const {
  std::lock_guard lock(impl_->mutex);
  if (auto it = impl_->cache.find(cp); it != impl_->cache.end()) return it->second;
  Glyph g;
  for (size_t i = 0; i < impl_->faces.size(); ++i) {
    FT_Face f = impl_->faces[i];
    FT_UInt index = FT_Get_Char_Index(f, cp);
    // Index 0 is FreeType's "no such glyph", so the next face is tried.
    if (index == 0) continue;
    FT_Fixed adv = 0;
    // Unscaled advances are in font units: 1024 in a face of 2048 units per em becomes 0.5 em.
    if (FT_Get_Advance(f, index, FT_LOAD_NO_SCALE, &adv) != 0) continue;
    g.face = static_cast<int>(i);
    g.advance = static_cast<float>(adv) / static_cast<float>(f->units_per_EM);
    break;
  }
  // Misses are cached as well, with face -1, which saves searching every face again.
  impl_->cache.emplace(cp, g);
  return g;
}

std::vector<std::string> FontFaces::DefaultPaths() {
  // The first file of each family that exists: the system's, else a copy in content/.
  auto first = [](std::initializer_list<std::string> options) {
    for (const auto& p : options) {
      std::error_code ec;
      if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return std::string();
  };
  std::vector<std::string> out;
  // Added without checking that the file exists; Open skips it if it does not.
  if (const char* env = std::getenv("ZOLT_FONT"); env && *env) out.push_back(env);
  // Order matters: where both families have a glyph, DejaVu Sans wins. A family with no file found
  // is left out.
  for (auto p : {first({"/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf", "/usr/share/fonts/dejavu/DejaVuSans.ttf",
                        ContentLoader::FullPath("fonts/DejaVuSans.ttf")}),
                 first({"/usr/share/fonts/truetype/nanum/NanumGothic.ttf",
                        ContentLoader::FullPath("fonts/NanumGothic.ttf")})})
    if (!p.empty()) out.push_back(p);
  return out;
}

}  // namespace engine

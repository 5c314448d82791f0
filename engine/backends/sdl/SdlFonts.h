#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Glyph images for the desktop, rasterised with FreeType from the font files the
// text measure names, so each glyph lands where the engine's layout put it.
class SdlFonts {
 public:
  struct Bitmap {
    int w = 0, h = 0;
    int left = 0, top = 0;      // pen origin to the image's top-left, pixels (y up)
    std::vector<uint8_t> rgba;  // white, coverage in alpha
  };

  SdlFonts();
  ~SdlFonts();
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // The glyph of a code point from a font file at a pixel em size (clamped to
  // 1..512). False when the file or the glyph cannot be had; an empty image (a
  // space) is true with w or h 0.
  bool Render(const std::string& path, int pixelSize, char32_t cp, Bitmap& out);

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine

#pragma once
#include <memory>
#include <string>
#include <vector>

namespace engine {

// An ordered list of font files read with FreeType: a code point is taken from the
// first face that has a glyph for it. Metrics are unhinted, in ems, so text
// measures the same at every size and in every backend.
class FontFaces {
 public:
  struct Glyph {
    int face = -1;        // -1: no face has it (the code point is left out)
    float advance = 0;    // ems
  };

  FontFaces();
  ~FontFaces();
  FontFaces(const FontFaces&) = delete;
  FontFaces& operator=(const FontFaces&) = delete;

  // Opens each file that FreeType can read, in order; returns how many opened.
  size_t Open(const std::vector<std::string>& paths);
  size_t count() const;
  const std::vector<std::string>& paths() const { return paths_; }

  // Thread-safe; results are cached per code point.
  Glyph Lookup(char32_t cp) const;

  // Vertical metrics of the first face, in ems (descender positive).
  float ascender() const { return ascender_; }
  float descender() const { return descender_; }
  float lineHeight() const { return lineHeight_; }

  // $ZOLT_FONT, then DejaVu Sans, then NanumGothic for Hangul, then a copy under content/.
  static std::vector<std::string> DefaultPaths();

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
  std::vector<std::string> paths_;
  float ascender_ = 0.8f, descender_ = 0.2f, lineHeight_ = 1.2f;
};

}  // namespace engine

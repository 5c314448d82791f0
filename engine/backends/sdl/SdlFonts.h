#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>

#include "engine/render/TextMetrics.h"

namespace engine {

// The UI font at the sizes the frame needs, and its metrics for layout. Metrics come
// from one reference size scaled linearly, so layout does not depend on the window.
class SdlFonts final : public TextMeasure {
 public:
  static constexpr int kReferenceSize = 64;

  SdlFonts() = default;
  ~SdlFonts() override;
  SdlFonts(const SdlFonts&) = delete;
  SdlFonts& operator=(const SdlFonts&) = delete;

  // Tries the explicit path, $ZOLT_FONT, then the system's DejaVu Sans.
  bool Open(const std::string& explicitPath);
  bool ok() const { return reference_ != nullptr; }
  const std::string& path() const { return path_; }

  // The font at a pixel size (clamped to 4..512); null without a font.
  TTF_Font* AtPixelSize(int size);

  float LineWidth(const std::string& utf8, float fontSize) const override;
  float LineHeight(float fontSize) const override;
  float Ascent(float fontSize) const override;
  float Descent(float fontSize) const override;

 private:
  std::string path_;
  TTF_Font* reference_ = nullptr;
  std::map<int, TTF_Font*> sized_;
};

}  // namespace engine

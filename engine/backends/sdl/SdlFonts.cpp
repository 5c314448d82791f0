#include "engine/backends/sdl/SdlFonts.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>

#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"

namespace engine {

SdlFonts::~SdlFonts() {
  for (auto& [size, f] : sized_) TTF_CloseFont(f);
  if (reference_) TTF_CloseFont(reference_);
}

bool SdlFonts::Open(const std::string& explicitPath) {
  std::vector<std::string> candidates;
  if (!explicitPath.empty()) candidates.push_back(explicitPath);
  if (const char* env = std::getenv("ZOLT_FONT"); env && *env) candidates.push_back(env);
  candidates.push_back("/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf");
  candidates.push_back("/usr/share/fonts/dejavu/DejaVuSans.ttf");
  candidates.push_back(ContentLoader::FullPath("fonts/DejaVuSans.ttf"));
  for (auto& c : candidates) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(c, ec)) continue;
    if (TTF_Font* f = TTF_OpenFont(c.c_str(), kReferenceSize)) {
      reference_ = f;
      path_ = c;
      return true;
    }
    Log::Warning("Font {0} cannot be opened: {1}", c, TTF_GetError());
  }
  Log::Warning("No font found (set ZOLT_FONT); text will not be drawn");
  return false;
}

TTF_Font* SdlFonts::AtPixelSize(int size) {
  if (!reference_) return nullptr;
  size = std::clamp(size, 4, 512);
  if (size == kReferenceSize) return reference_;
  auto it = sized_.find(size);
  if (it != sized_.end()) return it->second;
  // Keep the number of open sizes bounded (animated text sizes would grow it).
  if (sized_.size() > 48) {
    for (auto& [s, f] : sized_) TTF_CloseFont(f);
    sized_.clear();
  }
  TTF_Font* f = TTF_OpenFont(path_.c_str(), size);
  if (!f) return reference_;
  sized_[size] = f;
  return f;
}

float SdlFonts::LineWidth(const std::string& utf8, float fontSize) const {
  if (!reference_) return FixedAdvanceTextMeasure().LineWidth(utf8, fontSize);
  if (utf8.empty()) return 0;
  int w = 0, h = 0;
  if (TTF_SizeUTF8(reference_, utf8.c_str(), &w, &h) != 0) return FixedAdvanceTextMeasure().LineWidth(utf8, fontSize);
  return static_cast<float>(w) * fontSize / kReferenceSize;
}

float SdlFonts::LineHeight(float fontSize) const {
  if (!reference_) return FixedAdvanceTextMeasure().LineHeight(fontSize);
  return static_cast<float>(TTF_FontLineSkip(reference_)) * fontSize / kReferenceSize;
}

float SdlFonts::Ascent(float fontSize) const {
  if (!reference_) return FixedAdvanceTextMeasure().Ascent(fontSize);
  return static_cast<float>(TTF_FontAscent(reference_)) * fontSize / kReferenceSize;
}

float SdlFonts::Descent(float fontSize) const {
  if (!reference_) return FixedAdvanceTextMeasure().Descent(fontSize);
  return static_cast<float>(-TTF_FontDescent(reference_)) * fontSize / kReferenceSize;
}

}  // namespace engine

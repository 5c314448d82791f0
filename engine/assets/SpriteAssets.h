#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace engine {

// PNG sprites from the content folder, cached by path. Without a pixel decoder (the
// headless backend) a sprite still knows its size from the PNG header and has no
// pixels; the desktop installs one that decodes with its image library.
class SpriteAssets {
 public:
  using Decoder = std::function<bool(const std::vector<uint8_t>& bytes, Texture& out)>;

  // Null when the file is missing or is not a PNG (a warning names the file once).
  static std::shared_ptr<const Sprite> Load(const std::string& relativePath, float pixelsPerUnit = 100);
  // The file's sprite when there is one, else the fallback (procedural pictures).
  static std::shared_ptr<const Sprite> LoadOr(const std::string& relativePath, std::shared_ptr<const Sprite> fallback,
                                              float pixelsPerUnit = 100);

  static void SetDecoder(Decoder decoder);
  static void ClearCache();

  // Width and height from a PNG's header; false when the bytes are not a PNG.
  static bool ReadPngSize(const std::vector<uint8_t>& bytes, int& width, int& height);
};

}  // namespace engine

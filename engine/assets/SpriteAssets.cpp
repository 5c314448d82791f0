/*
 * Turns PNG files into shared sprites and caches the successful ones. A load validates the PNG
 * header for a size, then lets the installed decoder, if there is one, supply the pixels and the
 * final size. Loading, changing the decoder and clearing the cache take one mutex over the shared
 * state. Failures are not cached, so a later call tries the file again.
 */
#include "engine/assets/SpriteAssets.h"

#include <map>
#include <mutex>
#include <set>

#include "engine/assets/ContentLoader.h"
#include "engine/core/Log.h"

namespace engine {

namespace {
std::mutex g_mutex;
SpriteAssets::Decoder g_decoder;
std::map<std::string, std::shared_ptr<const Sprite>> g_cache;
std::set<std::string> g_warned;
}  // namespace

bool SpriteAssets::ReadPngSize(const std::vector<uint8_t>& b, int& width, int& height) {
  static const uint8_t sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Signature (8), chunk length (4), chunk type (4), width (4) and height (4) make 24 bytes, so
  // the reads below stay in range.
  if (b.size() < 24) return false;
  for (int i = 0; i < 8; ++i)
    if (b[static_cast<size_t>(i)] != sig[i]) return false;
  if (b[12] != 'I' || b[13] != 'H' || b[14] != 'D' || b[15] != 'R') return false;
  // PNG stores integers high byte first: 00 00 01 00 gives 256.
  auto be32 = [&](size_t at) {
    return (uint32_t(b[at]) << 24) | (uint32_t(b[at + 1]) << 16) | (uint32_t(b[at + 2]) << 8) | uint32_t(b[at + 3]);
  };
  uint32_t w = be32(16), h = be32(20);
  if (w == 0 || h == 0 || w > 16384 || h > 16384) return false;
  width = static_cast<int>(w);
  height = static_cast<int>(h);
  return true;
}

std::shared_ptr<const Sprite> SpriteAssets::Load(const std::string& path, float ppu) {
  std::lock_guard lock(g_mutex);
  std::string cacheKey = path + "@" + std::to_string(ppu);
  if (auto it = g_cache.find(cacheKey); it != g_cache.end()) return it->second;
  auto warn = [&](const char* why) {
    if (g_warned.insert(path).second) Log::Warning("{0}: {1}", ContentLoader::DisplayName(path), why);
    return nullptr;
  };
  if (!ContentLoader::Exists(path)) return nullptr;
  std::vector<uint8_t> bytes;
  try {
    bytes = ContentLoader::ReadBytes(path);
  } catch (const ContentError&) {
    return warn("cannot read the file");
  }
  auto tex = std::make_shared<Texture>();
  tex->key = path;
  if (!ReadPngSize(bytes, tex->width, tex->height)) return warn("not a PNG image");
  // The decoder runs with the mutex held, so it must not call back into Load.
  if (g_decoder) {
    Texture decoded;
    // Four bytes per pixel are required: a 2 by 3 image needs exactly 24.
    if (!g_decoder(bytes, decoded) || decoded.width <= 0 || decoded.height <= 0 ||
        decoded.rgba.size() != static_cast<size_t>(decoded.width) * static_cast<size_t>(decoded.height) * 4)
      return warn("cannot decode the image");
    tex->width = decoded.width;
    tex->height = decoded.height;
    tex->rgba = std::move(decoded.rgba);
  }
  tex->version = 1;
  auto s = std::make_shared<Sprite>();
  s->pixelSize = {static_cast<float>(tex->width), static_cast<float>(tex->height)};
  s->pixelsPerUnit = ppu;
  s->texture = std::move(tex);
  g_cache.emplace(cacheKey, s);
  return s;
}

std::shared_ptr<const Sprite> SpriteAssets::LoadOr(const std::string& path, std::shared_ptr<const Sprite> fallback,
                                                   float ppu) {
  auto s = Load(path, ppu);
  return s ? s : fallback;
}

void SpriteAssets::SetDecoder(Decoder decoder) {
  std::lock_guard lock(g_mutex);
  g_decoder = std::move(decoder);
  // Cached sprites came from the previous decoder; sprites that callers still hold are unaffected.
  g_cache.clear();
}

void SpriteAssets::ClearCache() {
  std::lock_guard lock(g_mutex);
  g_cache.clear();
  g_warned.clear();
}

}  // namespace engine

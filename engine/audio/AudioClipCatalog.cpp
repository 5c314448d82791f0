/*
 * Turns content paths into clips that keep their bytes encoded, with rate, channels and length
 * taken from the file's headers. Get caches by the exact path string.
 */
#include "engine/audio/AudioClipCatalog.h"

#include <filesystem>

#include "engine/assets/ContentLoader.h"
#include "engine/audio/AudioFileInfo.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClipCatalog::FromBytes(const std::string& path, std::vector<uint8_t> bytes) {
  AudioFileInfo info = AudioFiles::Read(bytes, ContentLoader::DisplayName(path));
  // "audio/place.wav" is named "place".
  std::string name = std::filesystem::path(path).stem().string();
  return std::make_shared<AudioClip>(name, path, info.format, info.rate, info.channels, info.seconds,
                                     std::move(bytes));
}

std::shared_ptr<const AudioClip> AudioClipCatalog::Get(const std::string& path) {
  if (auto it = clips_.find(path); it != clips_.end()) return it->second;
  // If reading throws, nothing has been cached, so the next Get tries again.
  auto clip = FromBytes(path, ContentLoader::ReadBytes(path));
  clips_[path] = clip;
  return clip;
}

}  // namespace engine

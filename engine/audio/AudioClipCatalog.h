#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace engine {

// Sound files of the content folder by path ("audio/place.wav"), each read once
// and shared. Load failures throw a ContentError naming the file.
class AudioClipCatalog {
 public:
  // The clip of a content file, read on first use.
  std::shared_ptr<const AudioClip> Get(const std::string& path);
  // A clip from bytes as if read from the named content path (tests, downloads).
  static std::shared_ptr<const AudioClip> FromBytes(const std::string& path, std::vector<uint8_t> bytes);

  size_t size() const { return clips_.size(); }

 private:
  std::map<std::string, std::shared_ptr<const AudioClip>> clips_;
};

}  // namespace engine

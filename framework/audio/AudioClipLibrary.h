#pragma once
#include <map>
#include <string>

#include "engine/assets/ContentNode.h"
#include "engine/audio/AudioClipCatalog.h"
#include "framework/audio/AudioClipObject.h"

namespace Korvi {

// The game's sound definitions by id, read from content/audio/clips.json:
//   {"clips": {"shape_fit": {"clip": "audio/place.wav", "volume": 0.8, "pitch": 1,
//              "reverb": 1, "mixerGroup": "SFX"}, ...}}
// Only "clip" is required; the others take the asset defaults (1, 1, 1, no group).
// Definitions live as long as the library and never move.
class AudioClipLibrary {
 public:
  static constexpr const char* kFile = "audio/clips.json";

  AudioClipLibrary() = default;
  AudioClipLibrary(const AudioClipLibrary&) = delete;
  AudioClipLibrary& operator=(const AudioClipLibrary&) = delete;

  // Reads every definition and its sound file; throws ContentError naming the file
  // and the field (a bad sound file is named by its own path).
  void Load(const engine::ContentNode& document);

  const AudioClipObject* Find(const std::string& id) const;
  // Throws ContentError for an id the file does not define.
  const AudioClipObject& Get(const std::string& id) const;
  size_t size() const { return clips_.size(); }

  // The app's library, loaded from the content folder on first use. A failed load
  // throws and is tried again on the next call.
  static AudioClipLibrary& Default();

 private:
  engine::AudioClipCatalog catalog_;
  std::map<std::string, AudioClipObject> clips_;
  std::string file_ = "content/audio/clips.json";
};

}  // namespace Korvi

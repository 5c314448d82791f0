/*
 * Turns the clips document into a map of sound definitions and looks them up by id. Load checks
 * each entry before it touches the stored map; Find and Get then hand out addresses inside that
 * map. Default wraps one shared instance that loads itself.
 */
#include "framework/audio/AudioClipLibrary.h"

#include <memory>

#include "engine/assets/ContentLoader.h"

namespace Korvi {

namespace {
// The empty name stands for an entry without a mixer group.
const char* const kGroups[] = {"", "Master", "BGM", "SFX"};
}

void AudioClipLibrary::Load(const engine::ContentNode& document) {
  // Filled aside first, so an entry that fails leaves the stored definitions as they were.
  std::map<std::string, AudioClipObject> loaded;
  engine::ContentNode clips = document["clips"];
  for (const std::string& id : clips.Keys()) {
    engine::ContentNode entry = clips[id];
    if (!entry.IsObject()) entry.Fail("expected an object");
    AudioClipObject c;
    c.clip = catalog_.Get(entry["clip"].AsString());
    c.volume = entry.GetFloat("volume", 1);
    c.pitch = entry.GetFloat("pitch", 1);
    c.reverb = entry.GetFloat("reverb", 1);
    if (c.volume < 0 || c.volume > 1) entry["volume"].Fail("expected a value from 0 to 1");
    // A pitch of 4 passes, 0 does not.
    if (c.pitch <= 0 || c.pitch > 4) entry["pitch"].Fail("expected a value above 0, at most 4");
    c.audioMixerGroup = entry.GetString("mixerGroup", "");
    bool known = false;
    for (const char* g : kGroups) known = known || c.audioMixerGroup == g;
    if (!known) entry["mixerGroup"].Fail("expected \"BGM\", \"SFX\" or \"Master\"");
    loaded.emplace(id, std::move(c));
  }
  // Set only after all entries passed; Get names this file in its errors.
  file_ = document.file();
  // Existing entries keep their addresses: callers hold pointers to them.
  for (auto& [id, c] : loaded) clips_[id] = std::move(c);
}

const AudioClipObject* AudioClipLibrary::Find(const std::string& id) const {
  auto it = clips_.find(id);
  return it == clips_.end() ? nullptr : &it->second;
}

const AudioClipObject& AudioClipLibrary::Get(const std::string& id) const {
  if (const AudioClipObject* c = Find(id)) return *c;
  throw engine::ContentError(file_, "clips." + id, "no such sound");
}

AudioClipLibrary& AudioClipLibrary::Default() {
  static AudioClipLibrary library;
  static bool loaded = false;
  // The flag is set after Load returns, so an exception leaves it false.
  if (!loaded) {
    library.Load(engine::ContentLoader::LoadJson(kFile));
    loaded = true;
  }
  return library;
}

}  // namespace Korvi

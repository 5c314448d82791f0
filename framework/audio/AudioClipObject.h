#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"

namespace Korvi {

// A sound: the clip plus how it is played.
struct AudioClipObject {
  std::shared_ptr<const engine::AudioClip> clip;
  float pitch = 1;
  float volume = 1;
  float reverb = 1;  // reverb-zone mix
  // The mixer group it plays through: "BGM", "SFX" (empty: master only). A name,
  // not a pointer, since the mixer belongs to the running engine.
  std::string audioMixerGroup;
};

}  // namespace Korvi

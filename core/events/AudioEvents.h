/*
 * Carries requests to play or stop audio over the event bus. The static builders fill a play
 * request with the settings of a sound effect or of background music, and a stop request carries
 * just a key. The clip and source are plain pointers that the events do not own.
 */
#pragma once
#include <string>

#include "core/events/TesselEvent.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class GameObject;
}

namespace zolt {

using Korvi::AudioClipObject;

enum class MixerGroup { BGM = 0, SFX = 1 };

class PlayAudioEvent : public TesselEvent {
 public:
  PlayAudioEvent() = default;

  static PlayAudioEvent SFX(std::string key, const AudioClipObject* clip, engine::GameObject* source, float pitch) {
    PlayAudioEvent e;
    e.key = std::move(key);
    e.audioClipObject = clip;
    e.sourceObject = source;
    e.pitch = pitch;
    e.mixerGroup = MixerGroup::SFX;
    return e;
  }
  // For a sound without a key of its own; the other fields are filled by the keyed overload.
  static PlayAudioEvent SFX(const AudioClipObject* clip, engine::GameObject* source, float pitch) {
    return SFX("", clip, source, pitch);
  }
  // Sets looping only; the BGM group and pitch 1 come from the field defaults, so changing those
  // defaults changes music too.
  static PlayAudioEvent BGM(std::string key, const AudioClipObject* clip, engine::GameObject* source) {
    PlayAudioEvent e;
    e.key = std::move(key);
    e.audioClipObject = clip;
    e.sourceObject = source;
    e.loop = true;
    return e;
  }

  std::string key;
  const AudioClipObject* audioClipObject = nullptr;
  engine::GameObject* sourceObject = nullptr;
  float pitch = 1.0f;
  bool loop = false;
  bool allowDuplicate = true;
  MixerGroup mixerGroup = MixerGroup::BGM;
};

class StopAudioEvent : public TesselEvent {
 public:
  explicit StopAudioEvent(std::string k = {}) : key(std::move(k)) {}
  std::string key;
};

}  // namespace zolt

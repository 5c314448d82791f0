#pragma once
#include <memory>

#include "engine/reactive/Reactive.h"
#include "framework/records/RecordBoolProperty.h"

namespace engine {
class AudioMixer;
}

namespace Korvi {

// The player's mute switch (settings key "muted") and the mixer's exposed volumes
// ("master_volume", "bgm_volume", "sfx_volume", in decibels).
class AudioController {
 public:
  static constexpr float kMutedDb = -80.0f;
  static constexpr float kUnmutedDb = 0.0f;

  AudioController() = default;
  AudioController(const AudioController&) = delete;
  AudioController& operator=(const AudioController&) = delete;

  // Reads the stored switch and applies it to the mixer at once and on every change.
  void Initialize();
  bool Muted() const { return _muted && _muted->Value(); }
  void Mute(bool mute);
  // Fades the group's volume to vol over one second, then sets exactly vol.
  void ControlBGMVolume(float vol);
  void ControlSFXVolume(float vol);

 private:
  static engine::AudioMixer& Mixer();
  void FadeParameter(const char* parameter, float vol);

  std::unique_ptr<RecordBoolProperty> _muted;
  engine::Subscription _mutedSubscription;
};

}  // namespace Korvi

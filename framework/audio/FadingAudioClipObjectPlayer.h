#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace engine {
class AudioSource;
}

namespace Korvi {

// Plays loops on its own audio source with a fade in, and stops them with a fade
// out. Fades run to their end: a loop started while a stop is fading out is
// stopped when that fade ends.
class FadingAudioClipObjectPlayer : public engine::Component, public IAudioClipObjectPlayer {
 public:
  explicit FadingAudioClipObjectPlayer(float fadingTime = 0.7f) : _fadingTime(fadingTime) {}

  // Plays the given clip once, without a fade (the pitch argument is not used).
  void PlayOneShot(const AudioClipObject& clipObject) override;
  void PlayOneShot(const AudioClipObject& clipObject, float pitch) override;
  // Loops the clip, fading the volume from 0 to 1.
  void PlayLoop(const AudioClipObject& clipObject) override;
  // Fades from 1 to 0, then stops the source.
  void Stop(const AudioClipObject& clipObject) override;

  float fadingTime() const { return _fadingTime; }

 protected:
  void Awake() override;

 private:
  engine::AudioSource& Source();
  engine::Task<> Fade(float srcVolume, float dstVolume);
  engine::Task<> StopRoutine();

  float _fadingTime;
  engine::AudioSource* _audioSource = nullptr;
};

}  // namespace Korvi

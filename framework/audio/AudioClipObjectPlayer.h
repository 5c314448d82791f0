#pragma once
#include "engine/reactive/Reactive.h"
#include "engine/scene/Component.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace engine {
class AudioSource;
}

namespace Korvi {

// Plays clip objects on the audio source of its own object.
class AudioClipObjectPlayer : public engine::Component, public IAudioClipObjectPlayer {
 public:
  // Plays the clip once at the clip object's pitch; OnPlayingDone fires after the
  // clip's length of game time.
  void PlayOneShot(const AudioClipObject& clipObject) override;
  // The pitch argument is not used: the clip object's pitch applies.
  void PlayOneShot(const AudioClipObject& clipObject, float pitch) override;
  void PlayLoop(const AudioClipObject& clipObject) override;
  void Stop(const AudioClipObject& clipObject) override;

  engine::Observable<engine::Unit> OnPlayingDone() const { return _onPlayingdone.AsObservable(); }

 protected:
  void Start() override;

 private:
  engine::AudioSource& Source();

  engine::AudioSource* _audioSource = nullptr;
  engine::Subject<void> _onPlayingdone;
};

}  // namespace Korvi

/*
 * Plays sounds through the AudioSource on its own object, found once and kept. Each play first
 * copies the clip object's settings onto that source, so its latest sound decides volume, pitch
 * and group. One-shots also start a timer that raises the done notice.
 */
#include "framework/audio/AudioClipObjectPlayer.h"

#include <stdexcept>

#include "engine/core/Engine.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioSourceExtension.h"

namespace Korvi {

void AudioClipObjectPlayer::Start() { Source(); }

engine::AudioSource& AudioClipObjectPlayer::Source() {
  // Taken at Start, or at the first play if that comes earlier.
  if (!_audioSource) {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource) throw std::logic_error("AudioClipObjectPlayer needs an AudioSource on " + gameObject().name());
    // Keeps the source from starting by itself; playing is this component's decision.
    _audioSource->playOnAwake = false;
  }
  return *_audioSource;
}

void AudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject) {
  engine::AudioSource& source = Source();
  AudioSourceExtension::FetchAudioClipAsset(source, clipObject);
  source.PlayOneShot(clipObject.clip);
  // Without a clip the length is 0 and the notice is due without delay.
  const double length = clipObject.clip ? clipObject.clip->length() : 0.0;
  // The delay is in microseconds: a clip of 1.5 seconds gives 1500000. The lifetime token ties the
  // timer to this component, whose pointer the callback holds.
  engine::Engine::Current()->GetScheduler().After(
      static_cast<int64_t>(length * 1e6), engine::TimeKind::Scaled,
      [this](bool canceled) {
        if (!canceled) _onPlayingdone.OnNext();
      },
      LifetimeToken());
}

void AudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject, float) { PlayOneShot(clipObject); }

void AudioClipObjectPlayer::PlayLoop(const AudioClipObject& clipObject) {
  engine::AudioSource& source = Source();
  AudioSourceExtension::FetchAudioClipAsset(source, clipObject);
  source.clip = clipObject.clip;
  source.loop = true;
  source.Play();
}

// Stops the component's one source, whichever clip object is passed.
void AudioClipObjectPlayer::Stop(const AudioClipObject&) { Source().Stop(); }

}  // namespace Korvi

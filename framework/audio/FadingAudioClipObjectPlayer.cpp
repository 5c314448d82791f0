/*
 * Plays one-shots at once and loops with volume fades, all on the one AudioSource of its object.
 * PlayLoop and Stop start coroutines and return immediately; the fade then moves the volume once
 * per frame.
 */
#include "framework/audio/FadingAudioClipObjectPlayer.h"

#include <algorithm>
#include <stdexcept>

#include "engine/async/Awaiters.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/audio/AudioClipObject.h"
#include "framework/audio/AudioSourceExtension.h"

namespace Korvi {

void FadingAudioClipObjectPlayer::Awake() { Source(); }

engine::AudioSource& FadingAudioClipObjectPlayer::Source() {
  if (!_audioSource) {
    _audioSource = GetComponent<engine::AudioSource>();
    if (!_audioSource)
      throw std::logic_error("FadingAudioClipObjectPlayer needs an AudioSource on " + gameObject().name());
    _audioSource->playOnAwake = false;
  }
  return *_audioSource;
}

void FadingAudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject) {
  engine::AudioSource& source = Source();
  // Also restores the volume, which a faded stop leaves at 0.
  AudioSourceExtension::FetchAudioClipAsset(source, clipObject);
  source.PlayOneShot(clipObject.clip);
}

void FadingAudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject, float) { PlayOneShot(clipObject); }

void FadingAudioClipObjectPlayer::PlayLoop(const AudioClipObject& clipObject) {
  engine::AudioSource& source = Source();
  AudioSourceExtension::FetchAudioClipAsset(source, clipObject);
  source.clip = clipObject.clip;
  source.loop = true;
  source.Play();
  // From here the fade sets the volume, in place of the clip object's value.
  Fade(0, 1).Forget();
}

void FadingAudioClipObjectPlayer::Stop(const AudioClipObject&) { StopRoutine().Forget(); }

engine::Task<> FadingAudioClipObjectPlayer::StopRoutine() {
  // Ties the routine to this component's lifetime, since it uses members after each wait.
  co_await engine::BindTo(LifetimeToken());
  // The source stops only after the fade has finished; stopping first would cut the sound off.
  co_await Fade(1, 0);
  Source().Stop();
}

engine::Task<> FadingAudioClipObjectPlayer::Fade(float srcVolume, float dstVolume) {
  co_await engine::BindTo(LifetimeToken());
  engine::AudioSource& source = Source();
  source.SetVolume(srcVolume);
  float t = 0;
  while (t <= _fadingTime) {
    t += engine::Time::deltaTime();
    // With a fading time of 0.7, t = 0.35 gives k = 0.5, halfway between the two volumes. A fading
    // time of 0 gives 1 and avoids the division.
    const float k = std::clamp(_fadingTime > 0 ? t / _fadingTime : 1.0f, 0.0f, 1.0f);
    source.SetVolume(std::clamp(srcVolume + (dstVolume - srcVolume) * k, 0.0f, 1.0f));
    co_await engine::NextFrame();
  }
  // A negative fading time skips the loop, and this line alone sets the volume.
  source.SetVolume(dstVolume);
}

}  // namespace Korvi

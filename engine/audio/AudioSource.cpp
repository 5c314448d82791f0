/*
 * Keeps the id of one main voice and a list of one-shot ids, and passes volume, group and stop
 * changes on to the audio system under those ids. Only Play and PlayOneShot may create the system;
 * the rest look for an existing one and otherwise leave the sound alone. Id 0 means no main voice,
 * and the system ignores ids it no longer holds.
 */
#include "engine/audio/AudioSource.h"

#include <algorithm>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Engine.h"

namespace engine {

namespace {
// Never builds the audio system: at shutdown it may already be gone.
AudioSystem* Existing() {
  Engine* e = Engine::Current();
  return e ? e->FindExtension<AudioSystem>() : nullptr;
}
}  // namespace

AudioSource::~AudioSource() {
  if (auto* a = Existing()) {
    a->StopVoice(voice_);
    for (auto& o : oneShots_) a->StopVoice(o.voice);
  }
}

void AudioSource::SetVolume(float v) {
  volume_ = std::clamp(v, 0.0f, 1.0f);
  if (auto* a = Existing()) {
    a->SetVoiceVolume(voice_, EffectiveVolume(1));
    for (auto& o : oneShots_) a->SetVoiceVolume(o.voice, EffectiveVolume(o.scale));
  }
}

void AudioSource::SetOutputAudioMixerGroup(AudioMixerGroup* g) {
  group_ = g;
  if (auto* a = Existing()) {
    a->SetVoiceGroup(voice_, g);
    for (auto& o : oneShots_) a->SetVoiceGroup(o.voice, g);
  }
}

void AudioSource::Play() {
  auto& a = AudioSystem::Current();
  // Stopped before the checks, so Play without a clip or on a disabled source still ends the old
  // sound.
  a.StopVoice(voice_);
  voice_ = 0;
  if (!clip || !gameObject().activeInHierarchy() || !enabled()) return;
  voice_ = a.StartVoice(clip, EffectiveVolume(1), pitch_, loop, group_, false);
}

void AudioSource::Stop() {
  if (auto* a = Existing()) {
    a->StopVoice(voice_);
    for (auto& o : oneShots_) a->StopVoice(o.voice);
  }
  voice_ = 0;
  oneShots_.clear();
}

bool AudioSource::isPlaying() const {
  auto* a = Existing();
  return a && voice_ != 0 && a->IsPlaying(voice_);
}

void AudioSource::Prune() {
  auto* a = Existing();
  // Runs before each new one-shot so that ended ones do not pile up. Without a system the whole
  // list goes.
  std::erase_if(oneShots_, [&](const OneShot& o) { return !a || !a->IsPlaying(o.voice); });
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale) {
  if (!oneShot || !gameObject().activeInHierarchy() || !enabled()) return;
  Prune();
  float scale = std::max(0.0f, volumeScale);
  uint64_t v = AudioSystem::Current().StartVoice(oneShot, EffectiveVolume(scale), pitch_, false, group_, true);
  // The scale is kept so that SetVolume can recompute the product later: scale 0.5 at volume 0.8
  // plays at 0.4.
  oneShots_.push_back({v, scale});
}

void AudioSource::OnEnable() {
  if (playOnAwake) Play();
}

void AudioSource::OnDisable() { Stop(); }

}  // namespace engine

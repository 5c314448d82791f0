/*
 * Prepares a source for a clip object but does not assign the clip, which the players do as they
 * start it.
 */
#include "framework/audio/AudioSourceExtension.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "framework/audio/AudioClipObject.h"

namespace Korvi {

void AudioSourceExtension::FetchAudioClipAsset(engine::AudioSource& source, const AudioClipObject& clip) {
  source.SetVolume(clip.volume);
  source.SetPitch(clip.pitch);
  source.reverbZoneMix = clip.reverb;
  // An empty name routes to no group; others are looked up in the current mixer.
  source.SetOutputAudioMixerGroup(
      clip.audioMixerGroup.empty() ? nullptr : engine::AudioSystem::Current().mixer().FindGroup(clip.audioMixerGroup));
}

}  // namespace Korvi

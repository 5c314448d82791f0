#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Component.h"

namespace engine {

// Plays a clip through a mixer group. Play restarts the main clip; PlayOneShot layers
// extra plays that the main clip's Play does not cut; Stop ends them all, and so does
// disabling or destroying the component.
class AudioSource : public Component {
 public:
  AudioSource() = default;
  ~AudioSource() override;

  std::shared_ptr<const AudioClip> clip;
  bool loop = false;
  bool playOnAwake = false;  // plays the clip whenever the component is enabled
  float reverbZoneMix = 1;   // kept for the clip definitions; no reverb is modelled
  bool mute = false;

  float volume() const { return volume_; }
  void SetVolume(float v);
  float pitch() const { return pitch_; }
  void SetPitch(float p) { pitch_ = p; }  // applies from the next Play
  AudioMixerGroup* outputAudioMixerGroup() const { return group_; }
  void SetOutputAudioMixerGroup(AudioMixerGroup* g);

  void Play();
  void Stop();
  // The main clip is playing (one-shots do not count).
  bool isPlaying() const;
  void PlayOneShot(const std::shared_ptr<const AudioClip>& oneShot, float volumeScale = 1);
  // The voice of the last Play, for tests and the audio history.
  uint64_t lastVoice() const { return voice_; }

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  float EffectiveVolume(float scale) const { return mute ? 0 : volume_ * scale; }
  void Prune();
  float volume_ = 1;
  float pitch_ = 1;
  AudioMixerGroup* group_ = nullptr;
  uint64_t voice_ = 0;
  struct OneShot {
    uint64_t voice;
    float scale;
  };
  std::vector<OneShot> oneShots_;
};

}  // namespace engine

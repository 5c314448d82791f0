#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// A bus of the mixer; sources name the one they play through.
class AudioMixerGroup {
 public:
  AudioMixerGroup(std::string name, std::string volumeParameter)
      : name_(std::move(name)), parameter_(std::move(volumeParameter)) {}
  const std::string& name() const { return name_; }
  // The exposed decibel parameter of this group's volume.
  const std::string& volumeParameter() const { return parameter_; }

 private:
  std::string name_;
  std::string parameter_;
};

// Music (BGM) and effects (SFX) under a master bus. The exposed parameters
// "master_volume", "bgm_volume" and "sfx_volume" are volumes in decibels (0 dB by
// default, clamped to -80..20); a voice's gain is its own volume times
// 10^(master/20) * 10^(group/20). A voice without a group goes through master only.
class AudioMixer {
 public:
  AudioMixer();

  AudioMixerGroup* master() { return groups_[0].get(); }
  AudioMixerGroup* bgm() { return groups_[1].get(); }
  AudioMixerGroup* sfx() { return groups_[2].get(); }
  // "Master", "BGM" or "SFX"; null for any other name.
  AudioMixerGroup* FindGroup(const std::string& name) const;

  // False (and no change) for a name that is not exposed.
  bool SetFloat(const std::string& name, float decibels);
  bool GetFloat(const std::string& name, float& decibels) const;

  // Linear gain of everything played through group (null: master only).
  float GroupGain(const AudioMixerGroup* group) const;
  static float DecibelsToLinear(float db);

  // Called after every parameter change (the audio system re-applies voice gains).
  void SetChangedCallback(std::function<void()> fn) { changed_ = std::move(fn); }

 private:
  std::vector<std::unique_ptr<AudioMixerGroup>> groups_;
  std::map<std::string, float> params_;
  std::function<void()> changed_;
};

}  // namespace engine

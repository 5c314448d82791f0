/*
 * Keeps the three groups and their decibel parameters and turns them into linear gains. The
 * constructor's order matters: master(), bgm() and sfx() index into it.
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

AudioMixer::AudioMixer() {
  groups_.push_back(std::make_unique<AudioMixerGroup>("Master", "master_volume"));
  groups_.push_back(std::make_unique<AudioMixerGroup>("BGM", "bgm_volume"));
  groups_.push_back(std::make_unique<AudioMixerGroup>("SFX", "sfx_volume"));
  for (auto& g : groups_) params_[g->volumeParameter()] = 0;
}

AudioMixerGroup* AudioMixer::FindGroup(const std::string& name) const {
  for (auto& g : groups_)
    if (g->name() == name) return g.get();
  return nullptr;
}

bool AudioMixer::SetFloat(const std::string& name, float db) {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  // clamp would let NaN through, and it would then spoil every gain computed from it.
  if (std::isnan(db)) return false;
  it->second = std::clamp(db, -80.0f, 20.0f);
  // Called after the store, so the callback already reads the new value.
  if (changed_) changed_();
  return true;
}

bool AudioMixer::GetFloat(const std::string& name, float& db) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  db = it->second;
  return true;
}

// 20 dB is a factor of 10 and -80 dB is 0.0001, so the lowest setting is not quite silence.
float AudioMixer::DecibelsToLinear(float db) { return std::pow(10.0f, db / 20.0f); }

float AudioMixer::GroupGain(const AudioMixerGroup* group) const {
  float gain = DecibelsToLinear(params_.at("master_volume"));
  // Skips the master group, whose volume would otherwise count twice.
  if (group && group != groups_[0].get()) gain *= DecibelsToLinear(params_.at(group->volumeParameter()));
  return gain;
}

}  // namespace engine

/*
 * Tracks playing voices on the engine's clock and mirrors them to an output if one is set.
 * StartVoice fixes the end time and files the voice and its history record under one id. A voice
 * leaves through StopVoice or the per-frame Reap, and both stamp the record through MarkStopped.
 * Changes of volume, group or mixer recompute the gain as the voice's volume times the group's
 * gain.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Engine.h"

namespace engine {

AudioSystem::AudioSystem(Engine& engine) : engine_(engine) {
  mixer_.SetChangedCallback([this] { ApplyGains(); });
  // Ended voices are dropped once per frame, before the game looks at them.
  hook_ = engine_.AddHook(Engine::Phase::Input, [this] { Reap(); });
}

AudioSystem::~AudioSystem() {
  // The hook captures this, so it must not outlive the system.
  engine_.RemoveHook(hook_);
  if (output_)
    for (auto& [id, v] : voices_) output_->Stop(v.outputVoice);
}

AudioSystem& AudioSystem::Current() { return Engine::Current()->Extension<AudioSystem>(); }

void AudioSystem::SetOutput(AudioOutput* output) {
  if (output_)
    for (auto& [id, v] : voices_) output_->Stop(v.outputVoice);
  output_ = output;
  // The handles belonged to the old device. Voices already running keep their time but are not
  // started on the new one.
  for (auto& [id, v] : voices_) v.outputVoice = -1;
}

double AudioSystem::Now() const { return static_cast<double>(engine_.time().unscaledMicros) / 1e6; }

uint64_t AudioSystem::StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop,
                                 const AudioMixerGroup* group, bool oneShot) {
  if (!clip) return 0;
  // Ids start at 1, which leaves 0 free to mean that nothing was started.
  uint64_t id = nextVoice_++;
  Voice v;
  v.clip = clip;
  v.volume = std::max(0.0f, volume);
  v.group = group;
  // Duration uses the pitch's magnitude, at least 0.01 to avoid dividing by zero: a 3 second clip
  // lasts 1.5 at pitch 2 or -2. The output still gets the pitch as given.
  float speed = std::max(std::fabs(pitch), 0.01f);
  double now = Now();
  v.endTime = loop ? -1 : now + clip->length() / speed;
  float gain = v.volume * mixer_.GroupGain(group);
  if (output_) v.outputVoice = output_->Start(clip, gain, pitch, loop);
  voices_[id] = v;

  AudioPlayRecord r;
  r.voice = id;
  r.clip = clip->name();
  r.path = clip->path();
  r.length = clip->length();
  r.group = group ? group->name() : "Master";
  r.startTime = now;
  r.volume = v.volume;
  r.gain = gain;
  r.pitch = pitch;
  r.loop = loop;
  r.oneShot = oneShot;
  history_.push_back(std::move(r));
  while (history_.size() > kHistory) history_.pop_front();
  return id;
}

// Searches from the newest record back and keeps the first stop time. A record already pushed out
// of the history is skipped.
void AudioSystem::MarkStopped(uint64_t voice, double when) {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it)
    if (it->voice == voice) {
      if (it->stopTime < 0) it->stopTime = when;
      return;
    }
}

void AudioSystem::StopVoice(uint64_t voice) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  if (output_ && it->second.outputVoice >= 0) output_->Stop(it->second.outputVoice);
  voices_.erase(it);
  MarkStopped(voice, Now());
}

void AudioSystem::SetVoiceVolume(uint64_t voice, float volume) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.volume = std::max(0.0f, volume);
  if (output_ && it->second.outputVoice >= 0)
    output_->SetGain(it->second.outputVoice, it->second.volume * mixer_.GroupGain(it->second.group));
}

void AudioSystem::SetVoiceGroup(uint64_t voice, const AudioMixerGroup* group) {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return;
  it->second.group = group;
  // Setting the unchanged volume again sends the new group's gain to the output.
  SetVoiceVolume(voice, it->second.volume);
}

bool AudioSystem::IsPlaying(uint64_t voice) const {
  auto it = voices_.find(voice);
  if (it == voices_.end()) return false;
  // Checks the clock itself, so an ended voice reads as stopped even before Reap removes it;
  // PlayingCount still includes it until then.
  return it->second.endTime < 0 || Now() < it->second.endTime;
}

const AudioPlayRecord* AudioSystem::Record(uint64_t voice) const {
  for (auto it = history_.rbegin(); it != history_.rend(); ++it)
    if (it->voice == voice) return &*it;
  return nullptr;
}

void AudioSystem::Reap() {
  double now = Now();
  for (auto it = voices_.begin(); it != voices_.end();) {
    if (it->second.endTime >= 0 && now >= it->second.endTime) {
      if (output_ && it->second.outputVoice >= 0) output_->Stop(it->second.outputVoice);
      // Records the exact end, not the frame that noticed it: a voice due at 1.500 and reaped at
      // 1.516 gets 1.500.
      MarkStopped(it->first, it->second.endTime);
      // Erasing invalidates the iterator, so the loop continues from the one returned.
      it = voices_.erase(it);
    } else {
      ++it;
    }
  }
}

void AudioSystem::ApplyGains() {
  if (!output_) return;
  for (auto& [id, v] : voices_)
    if (v.outputVoice >= 0) output_->SetGain(v.outputVoice, v.volume * mixer_.GroupGain(v.group));
}

}  // namespace engine

#pragma once
#include <cstdint>
#include <deque>
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioOutput.h"

namespace engine {

class Engine;

// What was played: kept for tests and the debug tools (the last kHistory plays).
struct AudioPlayRecord {
  uint64_t voice = 0;
  std::string clip;
  std::string path;      // the content file ("audio/place.wav"); empty for generated clips
  float length = 0;      // the clip's seconds at pitch 1
  std::string group;     // "Master", "BGM", "SFX"
  double startTime = 0;  // unscaled engine seconds
  double stopTime = -1;  // when it stopped or ended (-1: still playing)
  float volume = 1;      // the source's volume times the one-shot scale
  float gain = 1;        // effective gain when it started: volume times the mixer's gain
  float pitch = 1;
  bool loop = false;
  bool oneShot = false;
};

// The engine's sound: one mixer, the voices playing and, on the desktop, an output
// device. Time runs on the engine's unscaled clock, so headless runs are exact.
class AudioSystem {
 public:
  static constexpr size_t kHistory = 1000;

  explicit AudioSystem(Engine& engine);
  ~AudioSystem();
  AudioSystem(const AudioSystem&) = delete;
  AudioSystem& operator=(const AudioSystem&) = delete;

  static AudioSystem& Current();
  AudioMixer& mixer() { return mixer_; }

  // The backend's device (not owned; null: record only).
  void SetOutput(AudioOutput* output);

  uint64_t StartVoice(const std::shared_ptr<const AudioClip>& clip, float volume, float pitch, bool loop,
                      const AudioMixerGroup* group, bool oneShot);
  void StopVoice(uint64_t voice);
  void SetVoiceVolume(uint64_t voice, float volume);
  void SetVoiceGroup(uint64_t voice, const AudioMixerGroup* group);
  bool IsPlaying(uint64_t voice) const;
  size_t PlayingCount() const { return voices_.size(); }

  const std::deque<AudioPlayRecord>& history() const { return history_; }
  const AudioPlayRecord* Record(uint64_t voice) const;
  void ClearHistory() { history_.clear(); }

  double Now() const;

 private:
  struct Voice {
    std::shared_ptr<const AudioClip> clip;
    float volume = 1;
    const AudioMixerGroup* group = nullptr;
    double endTime = -1;  // -1: loops until stopped
    int outputVoice = -1;
  };
  void Reap();
  void ApplyGains();
  void MarkStopped(uint64_t voice, double when);

  Engine& engine_;
  AudioMixer mixer_;
  AudioOutput* output_ = nullptr;
  std::map<uint64_t, Voice> voices_;
  std::deque<AudioPlayRecord> history_;
  uint64_t nextVoice_ = 1;
  int hook_ = 0;
};

}  // namespace engine

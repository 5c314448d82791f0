#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// Mono 16-bit PCM samples. Until the content has sound files the game's clips are
// made here: tones, sweeps and noise bursts with a short fade in and out.
class AudioClip {
 public:
  static constexpr int kDefaultRate = 44100;

  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);

  const std::string& name() const { return name_; }
  int frequency() const { return rate_; }
  const std::vector<int16_t>& samples() const { return samples_; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(samples_.size()) / static_cast<float>(rate_); }
  // Unique for the process: backends key their decoded copies on it.
  uint64_t id() const { return id_; }

  static std::shared_ptr<const AudioClip> Tone(const std::string& name, float hz, float seconds, float amplitude = 0.5f);
  // From hz0 to hz1 over the clip (rising or falling chimes).
  static std::shared_ptr<const AudioClip> Sweep(const std::string& name, float hz0, float hz1, float seconds,
                                                float amplitude = 0.5f);
  // White noise with an exponential decay (clicks, pops, whooshes); seeded, so the
  // same arguments give the same samples.
  static std::shared_ptr<const AudioClip> NoiseBurst(const std::string& name, float seconds, float amplitude = 0.4f,
                                                     uint32_t seed = 1);
  // Tones one after the other (short jingles).
  static std::shared_ptr<const AudioClip> Arpeggio(const std::string& name, const std::vector<float>& hz,
                                                   float noteSeconds, float amplitude = 0.4f);
  // A 16-bit PCM WAV file (mono or stereo, mixed down); null when it is not one.
  static std::shared_ptr<const AudioClip> FromWav(const std::string& name, const std::vector<uint8_t>& bytes);

 private:
  std::string name_;
  int rate_;
  std::vector<int16_t> samples_;
  uint64_t id_;
};

}  // namespace engine

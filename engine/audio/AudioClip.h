#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class AudioFormat { Pcm, Wav, Ogg };

// A sound. Either mono 16-bit PCM samples made in code (tests, placeholders: tones,
// sweeps and noise bursts with a short fade in and out), or a content file kept
// encoded: the desktop backend decodes it, headless runs only need its length.
class AudioClip {
 public:
  static constexpr int kDefaultRate = 44100;

  AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples);
  // A file's bytes as read, with what its header says.
  AudioClip(std::string name, std::string path, AudioFormat format, int sampleRate, int channels, double seconds,
            std::vector<uint8_t> encoded);

  const std::string& name() const { return name_; }
  // The content path it came from ("audio/place.wav"); empty for generated clips.
  const std::string& path() const { return path_; }
  AudioFormat format() const { return format_; }
  int frequency() const { return rate_; }
  int channels() const { return channels_; }
  // Generated clips only; empty for files.
  const std::vector<int16_t>& samples() const { return samples_; }
  // The file's bytes; empty for generated clips.
  const std::vector<uint8_t>& encoded() const { return encoded_; }
  // Seconds at pitch 1.
  float length() const { return static_cast<float>(seconds_); }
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
  std::string path_;
  AudioFormat format_ = AudioFormat::Pcm;
  int rate_;
  int channels_ = 1;
  double seconds_ = 0;
  std::vector<int16_t> samples_;
  std::vector<uint8_t> encoded_;
  uint64_t id_;
};

}  // namespace engine

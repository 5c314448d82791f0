/*
 * Builds sound clips from synthesized waves, from 16-bit WAV data or from file bytes that stay
 * encoded. The factories end in a mono sample vector handed to the PCM constructor, which derives
 * the length from it; Arpeggio builds on Tone, and Tone on Sweep. Both constructors draw their id
 * from one atomic counter, so clips made on different threads still get distinct ids.
 */
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

namespace engine {

namespace {
std::atomic<uint64_t> g_nextId{1};

// Clamping comes first because casting an out-of-range float to int16_t is undefined. Full scale
// is symmetric: 1 gives 32767 and -1 gives -32767.
int16_t ToSample(float v) { return static_cast<int16_t>(std::clamp(v, -1.0f, 1.0f) * 32767.0f); }

// A 5 ms fade at both ends keeps the clip from clicking.
float Envelope(size_t i, size_t n, int rate) {
  // In samples: at 44100 Hz the fade is 220.5 long, so sample 110 has a gain of about 0.5.
  float fade = 0.005f * static_cast<float>(rate);
  float a = std::min(static_cast<float>(i) / fade, 1.0f);
  float b = std::min(static_cast<float>(n - i) / fade, 1.0f);
  // The smaller ramp wins, so a clip under 10 ms never reaches full level.
  return std::min(a, b);
}

// Limits the length to 0..600 seconds, at most 26,460,000 samples at 44100 Hz. The argument order
// of min and max also turns NaN into 0.
size_t SampleCount(float seconds, int rate) {
  return static_cast<size_t>(std::max(0.0f, std::min(seconds, 600.0f)) * static_cast<float>(rate));
}
}  // namespace

AudioClip::AudioClip(std::string name, int sampleRate, std::vector<int16_t> samples)
    : name_(std::move(name)), rate_(sampleRate > 0 ? sampleRate : kDefaultRate), samples_(std::move(samples)),
      id_(g_nextId++) {
  // Divides by rate_, not sampleRate: the initializer has already replaced a zero or negative
  // rate.
  seconds_ = static_cast<double>(samples_.size()) / static_cast<double>(rate_);
}

AudioClip::AudioClip(std::string name, std::string path, AudioFormat format, int sampleRate, int channels,
                     double seconds, std::vector<uint8_t> encoded)
    : name_(std::move(name)), path_(std::move(path)), format_(format),
      rate_(sampleRate > 0 ? sampleRate : kDefaultRate), channels_(channels > 0 ? channels : 1),
      seconds_(seconds > 0 ? seconds : 0), encoded_(std::move(encoded)), id_(g_nextId++) {}

std::shared_ptr<const AudioClip> AudioClip::Tone(const std::string& name, float hz, float seconds, float amp) {
  return Sweep(name, hz, hz, seconds, amp);
}

std::shared_ptr<const AudioClip> AudioClip::Sweep(const std::string& name, float hz0, float hz1, float seconds,
                                                  float amp) {
  const int rate = kDefaultRate;
  size_t n = SampleCount(seconds, rate);
  std::vector<int16_t> s(n);
  // The phase is accumulated because the frequency changes with each sample; this keeps the wave
  // continuous. A steady 440 Hz adds about 0.0627 radians per step.
  double phase = 0;
  for (size_t i = 0; i < n; ++i) {
    // Runs from 0 to exactly 1 at the last sample; a single sample would divide by zero.
    float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
    float hz = hz0 + (hz1 - hz0) * t;
    phase += 2 * std::numbers::pi * hz / rate;
    s[i] = ToSample(static_cast<float>(std::sin(phase)) * amp * Envelope(i, n, rate));
  }
  return std::make_shared<AudioClip>(name, rate, std::move(s));
}

std::shared_ptr<const AudioClip> AudioClip::NoiseBurst(const std::string& name, float seconds, float amp,
                                                       uint32_t seed) {
  const int rate = kDefaultRate;
  size_t n = SampleCount(seconds, rate);
  std::vector<int16_t> s(n);
  // Xorshift never leaves zero, so seed 0 is replaced and sounds the same as seed 1.
  uint32_t x = seed ? seed : 1;
  for (size_t i = 0; i < n; ++i) {
    x ^= x << 13;  // xorshift: cheap and the same everywhere
    x ^= x >> 17;
    x ^= x << 5;
    float white = static_cast<float>(x) / 2147483648.0f - 1.0f;
    // Scaled to the clip's length: about 0.08 halfway and 0.007 at the end, however long it is.
    float decay = std::exp(-5.0f * static_cast<float>(i) / static_cast<float>(std::max<size_t>(n, 1)));
    s[i] = ToSample(white * amp * decay * Envelope(i, n, rate));
  }
  return std::make_shared<AudioClip>(name, rate, std::move(s));
}

std::shared_ptr<const AudioClip> AudioClip::Arpeggio(const std::string& name, const std::vector<float>& hz,
                                                     float noteSeconds, float amp) {
  std::vector<int16_t> all;
  for (float f : hz) {
    // Each note carries its own fades, so the joins sit near zero and do not click. An empty list
    // gives a clip without samples.
    auto note = Tone(name, f, noteSeconds, amp);
    all.insert(all.end(), note->samples().begin(), note->samples().end());
  }
  return std::make_shared<AudioClip>(name, kDefaultRate, std::move(all));
}

// Walks the RIFF chunks until the data chunk and decodes it at once, so the fmt chunk must come
// first. The result is an ordinary PCM clip with an empty path.
std::shared_ptr<const AudioClip> AudioClip::FromWav(const std::string& name, const std::vector<uint8_t>& b) {
  auto le16 = [&](size_t at) { return static_cast<uint32_t>(b[at] | (b[at + 1] << 8)); };
  auto le32 = [&](size_t at) { return le16(at) | (le16(at + 2) << 16); };
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE")
    return nullptr;
  uint32_t channels = 0, rate = 0, bits = 0;
  size_t at = 12;
  while (at + 8 <= b.size()) {
    std::string id(b.begin() + static_cast<long>(at), b.begin() + static_cast<long>(at) + 4);
    uint32_t size = le32(at + 4);
    size_t body = at + 8;
    // The loop condition keeps body within the file, so this subtraction cannot wrap.
    if (size > b.size() - body) return nullptr;
    if (id == "fmt " && size >= 16) {
      if (le16(body) != 1) return nullptr;  // PCM only
      channels = le16(body + 2);
      rate = le32(body + 4);
      bits = le16(body + 14);
    } else if (id == "data") {
      if (bits != 16 || channels < 1 || channels > 2 || rate == 0 || rate > 192000) return nullptr;
      // An incomplete last frame is dropped: 10 bytes of stereo give 2 frames.
      size_t frames = size / (2 * channels);
      std::vector<int16_t> s(frames);
      for (size_t f = 0; f < frames; ++f) {
        int sum = 0;
        for (uint32_t c = 0; c < channels; ++c)
          sum += static_cast<int16_t>(le16(body + (f * channels + c) * 2));
        // The average always fits 16 bits: 30000 and 20000 give 25000, where the sum would
        // overflow.
        s[f] = static_cast<int16_t>(sum / static_cast<int>(channels));
      }
      return std::make_shared<AudioClip>(name, static_cast<int>(rate), std::move(s));
    }
    // Chunks are padded to an even size: 5 bytes of data advance by 6.
    at = body + size + (size & 1);
  }
  return nullptr;
}

}  // namespace engine

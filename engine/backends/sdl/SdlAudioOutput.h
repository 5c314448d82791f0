#pragma once
#include <SDL.h>
#include <SDL_mixer.h>

#include <map>
#include <memory>
#include <set>
#include <utility>
#include <vector>

#include "engine/audio/AudioOutput.h"

namespace engine {

// Voices on SDL_mixer channels. Content files (WAV, Ogg Vorbis) are decoded by
// SDL_mixer; generated clips are converted here. Either is converted once per pitch
// to the device's rate and channel count (SDL_mixer has no pitch control of its own).
class SdlAudioOutput final : public AudioOutput {
 public:
  // Opens the device; ok() is false when there is none.
  SdlAudioOutput();
  ~SdlAudioOutput() override;
  SdlAudioOutput(const SdlAudioOutput&) = delete;
  SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

  bool ok() const { return open_; }

  int Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) override;
  void SetGain(int voice, float gain) override;
  void Stop(int voice) override;
  void SetPaused(bool paused) override;

 private:
  struct Converted {
    std::vector<int16_t> pcm;
    Mix_Chunk* chunk = nullptr;
  };
  Mix_Chunk* ChunkFor(const AudioClip& clip, float pitch);
  Mix_Chunk* DecodedChunk(const AudioClip& clip);
  Mix_Chunk* EncodedChunkFor(const AudioClip& clip, int pitchKey);
  // Hands the samples to the mixer and keeps them for the clip and pitch.
  Mix_Chunk* Keep(std::pair<uint64_t, int> key, std::unique_ptr<Converted> conv);
  int ChannelOf(int voice) const;

  bool open_ = false;
  int rate_ = 44100;
  int channels_ = 2;
  std::map<std::pair<uint64_t, int>, std::unique_ptr<Converted>> chunks_;
  std::set<uint64_t> failed_;  // clips SDL_mixer could not decode (warned once)
  std::vector<int> owner_;  // voice playing on each channel (0: none)
  int nextVoice_ = 1;
};

}  // namespace engine

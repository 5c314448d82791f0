/*
 * Plays audio clips as numbered voices on a fixed pool of SDL_mixer channels. Start asks ChunkFor
 * for PCM in the device's format, takes a free channel and notes the voice in owner_, which
 * SetGain and Stop search to get from voice to channel. Clips with encoded bytes go through
 * SDL_mixer's decoder, clips with raw samples through the resampler here. Both end up in chunks_
 * under clip id and pitch in percent, and stay until the destructor, since playing channels read
 * their memory directly.
 */
#include "engine/backends/sdl/SdlAudioOutput.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;
}

SdlAudioOutput::SdlAudioOutput() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return;
  if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Uint16 format = 0;
  // The device may have opened with another rate or channel count than asked for, so the real
  // values are read back for the resampling. Another sample format is refused because the code
  // here works on int16_t samples.
  Mix_QuerySpec(&rate_, &format, &channels_);
  if (format != AUDIO_S16SYS || channels_ < 1) {
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  Mix_AllocateChannels(kChannels);
  owner_.assign(kChannels, 0);
  // Without Vorbis support Ogg clips fail to decode one by one (logged) and stay silent.
  if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) Log::Warning("SDL_mixer has no Ogg support: {0}", Mix_GetError());
  open_ = true;
}

SdlAudioOutput::~SdlAudioOutput() {
  if (!open_) return;
  // Channels are halted before the chunks they read are freed, and the chunks go while the mixer
  // is still open.
  Mix_HaltChannel(-1);
  for (auto& [k, c] : chunks_) Mix_FreeChunk(c->chunk);
  chunks_.clear();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Mix_Chunk* SdlAudioOutput::DecodedChunk(const AudioClip& clip) {
  auto key = std::make_pair(clip.id(), 100);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;
  const auto& bytes = clip.encoded();
  SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
  Mix_Chunk* chunk = rw ? Mix_LoadWAV_RW(rw, 1) : nullptr;
  if (!chunk || chunk->alen == 0) {
    if (chunk) Mix_FreeChunk(chunk);
    Log::Warning("Cannot decode content/{0}: {1}", clip.path(), Mix_GetError());
    // Remembered so that EncodedChunkFor turns the clip away at once next time instead of decoding
    // and logging again.
    failed_.insert(clip.id());
    return nullptr;
  }
  auto conv = std::make_unique<Converted>();
  conv->chunk = chunk;
  chunks_[key] = std::move(conv);
  return chunk;
}

Mix_Chunk* SdlAudioOutput::EncodedChunkFor(const AudioClip& clip, int pitchKey) {
  if (failed_.count(clip.id())) return nullptr;
  Mix_Chunk* base = DecodedChunk(clip);
  if (!base || pitchKey == 100) return base;
  auto key = std::make_pair(clip.id(), pitchKey);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;
  // SDL_mixer decodes to the device's format: resample its frames by the pitch.
  const auto* src = reinterpret_cast<const int16_t*>(base->abuf);
  const auto ch = static_cast<size_t>(channels_);
  // A frame is one sample per channel: 17640 bytes in stereo are 17640 / (2 * 2) = 4410 frames. At
  // pitchKey 200 step is 2, which leaves 2205 frames.
  size_t inFrames = base->alen / (sizeof(int16_t) * ch);
  if (inFrames == 0) return nullptr;
  double step = pitchKey / 100.0;
  auto frames = static_cast<size_t>(static_cast<double>(inFrames) / step);
  auto conv = std::make_unique<Converted>();
  conv->pcm.resize(frames * ch);
  for (size_t i = 0; i < frames; ++i) {
    double pos = static_cast<double>(i) * step;
    // Both neighbours are held to the last frame, so the end never reads beyond the clip. For i =
    // 3 and step 1.5, pos is 4.5 and the result lies halfway between frames 4 and 5.
    auto a = std::min(static_cast<size_t>(pos), inFrames - 1);
    size_t b = std::min(a + 1, inFrames - 1);
    double t = pos - static_cast<double>(a);
    for (size_t c = 0; c < ch; ++c)
      conv->pcm[i * ch + c] = static_cast<int16_t>(src[a * ch + c] * (1 - t) + src[b * ch + c] * t);
  }
  return Keep(key, std::move(conv));
}

// Mix_QuickLoad_RAW does not copy the samples, so pcm must live, unresized, as long as the chunk.
// Moving the unique_ptr into the map leaves that buffer where it is.
Mix_Chunk* SdlAudioOutput::Keep(std::pair<uint64_t, int> key, std::unique_ptr<Converted> conv) {
  conv->chunk = Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(conv->pcm.data()),
                                  static_cast<Uint32>(conv->pcm.size() * sizeof(int16_t)));
  if (!conv->chunk) return nullptr;
  Mix_Chunk* chunk = conv->chunk;
  chunks_[key] = std::move(conv);
  return chunk;
}

Mix_Chunk* SdlAudioOutput::ChunkFor(const AudioClip& clip, float pitch) {
  // Rounding to whole percent lets close pitches share a chunk: 0.996 and 1.004 both give 100. The
  // sign is dropped, and the range of 5 to 400 keeps step above zero.
  int pitchKey = static_cast<int>(std::lround(std::clamp(std::fabs(pitch), 0.05f, 4.0f) * 100));
  auto key = std::make_pair(clip.id(), pitchKey);
  if (!clip.encoded().empty()) return EncodedChunkFor(clip, pitchKey);
  if (auto it = chunks_.find(key); it != chunks_.end()) return it->second->chunk;
  const auto& src = clip.samples();
  if (src.empty()) return nullptr;
  // Resample by linear interpolation: step through the source at rate * pitch.
  double step = static_cast<double>(clip.frequency()) * (pitchKey / 100.0) / rate_;
  auto frames = static_cast<size_t>(static_cast<double>(src.size()) / step);
  auto conv = std::make_unique<Converted>();
  conv->pcm.resize(frames * static_cast<size_t>(channels_));
  for (size_t i = 0; i < frames; ++i) {
    double pos = static_cast<double>(i) * step;
    auto a = static_cast<size_t>(pos);
    size_t b = std::min(a + 1, src.size() - 1);
    double t = pos - static_cast<double>(a);
    auto s = static_cast<int16_t>(src[a] * (1 - t) + src[b] * t);
    for (int c = 0; c < channels_; ++c) conv->pcm[i * static_cast<size_t>(channels_) + static_cast<size_t>(c)] = s;
  }
  return Keep(key, std::move(conv));
}

int SdlAudioOutput::Start(const std::shared_ptr<const AudioClip>& clip, float gain, float pitch, bool loop) {
  if (!open_ || !clip) return -1;
  Mix_Chunk* chunk = ChunkFor(*clip, pitch);
  if (!chunk) return -1;
  int channel = Mix_PlayChannel(-1, chunk, loop ? -1 : 0);
  if (channel < 0 || channel >= static_cast<int>(owner_.size())) return -1;
  // A channel keeps its volume from one sound to the next, so each start sets it.
  Mix_Volume(channel, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
  int voice = nextVoice_++;
  owner_[static_cast<size_t>(channel)] = voice;
  return voice;
}

int SdlAudioOutput::ChannelOf(int voice) const {
  // A finished voice's channel may have been reused: only its current owner counts.
  for (size_t c = 0; c < owner_.size(); ++c)
    if (owner_[c] == voice) return static_cast<int>(c);
  return -1;
}

void SdlAudioOutput::SetGain(int voice, float gain) {
  int c = ChannelOf(voice);
  if (c >= 0) Mix_Volume(c, static_cast<int>(std::lround(std::clamp(gain, 0.0f, 1.0f) * MIX_MAX_VOLUME)));
}

void SdlAudioOutput::Stop(int voice) {
  int c = ChannelOf(voice);
  if (c < 0) return;
  Mix_HaltChannel(c);
  owner_[static_cast<size_t>(c)] = 0;
}

void SdlAudioOutput::SetPaused(bool paused) {
  if (!open_) return;
  if (paused)
    Mix_Pause(-1);
  else
    Mix_Resume(-1);
}

}  // namespace engine

#include "core/board/BlockCellSoundPlayer.h"

#include <algorithm>

#include "engine/async/Awaiters.h"
#include "engine/audio/AudioClip.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace zolt {

namespace {
// Keeps a count up for as long as it lives, so a cell destroyed while its request
// waits does not leave the shared count raised for the rest of the run.
struct CountGuard {
  int* count;
  explicit CountGuard(int& c) : count(&c) { ++*count; }
  ~CountGuard() { --*count; }
  CountGuard(const CountGuard&) = delete;
  CountGuard& operator=(const CountGuard&) = delete;
};
}  // namespace

void BlockCellSoundPlayer::Start() { SetRandomAudioClipAsset(); }

void BlockCellSoundPlayer::SetRandomAudioClipAsset() {
  if (cellFlipAudioAssets.empty()) {
    _audioClipObject = nullptr;
    return;
  }
  _audioClipObject = &cellFlipAudioAssets[static_cast<size_t>(_random.Range(0, static_cast<int>(cellFlipAudioAssets.size())))];
}

engine::Task<> BlockCellSoundPlayer::PlayClip() {
  if (buffer > bufferConstraint) co_return;
  {
    CountGuard waiting(buffer);
    co_await engine::BindTo(LifetimeToken());
    while (playingClips > playingConstraint) co_await engine::NextFrame();
  }
  if (!_audioClipObject) SetRandomAudioClipAsset();
  const Korvi::AudioClipObject* clip = _audioClipObject;
  if (!clip) co_return;
  if (_audioClipObjectPlayer) _audioClipObjectPlayer->PlayOneShot(*clip);
  SetRandomAudioClipAsset();
  // The sound stops counting when its clip has played out.
  const double seconds = clip->clip ? clip->clip->length() / std::max(0.01f, clip->pitch) : 0.0;
  CountWhilePlaying(seconds).Forget();
}

engine::Task<> BlockCellSoundPlayer::CountWhilePlaying(double seconds) {
  CountGuard playing(playingClips);
  co_await engine::DelaySeconds(seconds, engine::DelayType::Unscaled);
}

}  // namespace zolt

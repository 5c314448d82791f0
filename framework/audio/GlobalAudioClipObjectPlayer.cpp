/*
 * Forwards each call to the global player and passes itself as the owner of the borrowed sources.
 * Once the global player is gone, the calls do nothing.
 */
#include "framework/audio/GlobalAudioClipObjectPlayer.h"

#include "framework/audio/GlobalAudioPlayer.h"

namespace Korvi {

GlobalAudioClipObjectPlayer::GlobalAudioClipObjectPlayer(GlobalAudioPlayer& globalAudioPlayer)
    : _globalAudioPlayer(globalAudioPlayer.WeakLink()) {}

// Looks the link up on each call; callers use the result at once and do not keep it.
GlobalAudioPlayer* GlobalAudioClipObjectPlayer::Global() const {
  auto link = _globalAudioPlayer.lock();
  return link ? *link : nullptr;
}

void GlobalAudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject) {
  // Plays at pitch 1, not at the clip object's own pitch.
  if (auto* global = Global()) global->PlayOneShot(*this, clipObject, 1.0f);
}

void GlobalAudioClipObjectPlayer::PlayOneShot(const AudioClipObject& clipObject, float pitch) {
  if (auto* global = Global()) global->PlayOneShot(*this, clipObject, pitch);
}

void GlobalAudioClipObjectPlayer::PlayLoop(const AudioClipObject& clipObject) {
  if (auto* global = Global()) global->PlayLoop(*this, clipObject);
}

void GlobalAudioClipObjectPlayer::Stop(const AudioClipObject&) {
  if (auto* global = Global()) global->Stop(*this);
}

void GlobalAudioClipObjectPlayer::OnDestroy() {
  // Release also drops the map entry keyed by this object's address, which Stop would keep.
  if (auto* global = Global()) global->Release(*this);
}

}  // namespace Korvi

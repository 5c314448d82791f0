/*
 * Picks and broadcasts a clip for each placement that clears lines. The last clip and its pitch
 * are kept between events, so a combo can repeat the one and raise the other.
 */
#include "core/scoring/LineClearSoundPlayer.h"

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "engine/core/Random.h"

namespace zolt {

void LineClearSoundPlayer::Start() {
  EventBroadcaster::Subscribe<GetScoreEvent>(this, &LineClearSoundPlayer::OnGetScore);
  _subscribed = true;
}

void LineClearSoundPlayer::OnDestroy() {
  if (_subscribed) EventBroadcaster::Unsubscribe<GetScoreEvent>(this, &LineClearSoundPlayer::OnGetScore);
  _subscribed = false;
}

void LineClearSoundPlayer::OnGetScore(const GetScoreEvent& e) {
  const ScoreDetail& d = e.Detail;
  // A placement without lines is silent and leaves the remembered clip and pitch alone.
  if (d.multi <= 0) return;
  const Korvi::AudioClipObject* clip = nullptr;
  if (d.IsCombo() && _lastClip) {
    clip = _lastClip;
    // After a first clear at pitch 1, the combo steps play at about 1.12, then 1.26.
    _pitch *= kComboStep;
  } else {
    // A combo before any clear sound (a continued game) starts afresh.
    _pitch = 1;
    const auto& list = d.multi == 1   ? _lineClearBasicAudioClips
                       : d.multi == 2 ? _lineClearMultipleAudioClips
                                      : _lineClearAdvancedAudioClips;
    if (list.empty()) return;
    // The pointer refers into a member list that is not changed after construction, so it stays
    // valid for later combo steps.
    clip = &list[static_cast<size_t>(_random.Range(0, static_cast<int>(list.size())))];
  }
  EventBroadcaster::Broadcast(PlayAudioEvent::SFX(kAudioKey, clip, &gameObject(), _pitch));
  _lastClip = clip;
}

}  // namespace zolt

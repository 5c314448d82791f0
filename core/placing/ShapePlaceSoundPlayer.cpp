/*
 * Turns the outcome of each drop into a sound-effect event on the event bus.
 */
#include "core/placing/ShapePlaceSoundPlayer.h"

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/placing/ShapePlacerInput.h"
#include "engine/scene/GameObject.h"

namespace zolt {

void ShapePlaceSoundPlayer::Start() {
  subscriptions_.Add(shapePlacerInput->OnShapeFit().Subscribe([this](engine::Unit) { Play(_fitClip); }));
  subscriptions_.Add(shapePlacerInput->OnShapeFailed().Subscribe([this](engine::Unit) { Play(_failedClip); }));
}

void ShapePlaceSoundPlayer::Play(const Korvi::AudioClipObject& clip) {
  // The event carries the clip's address, which stays valid because the clip is a member of this
  // component.
  EventBroadcaster::Broadcast(PlayAudioEvent::SFX(kAudioKey, &clip, &gameObject(), clip.pitch));
}

}  // namespace zolt

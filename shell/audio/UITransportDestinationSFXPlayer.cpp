/*
 * Broadcasts receiveSFX for arrivals at the UITransportDestination on the same object, dropping
 * those that follow a sound too closely; without a destination nothing is subscribed.
 */
#include "shell/audio/UITransportDestinationSFXPlayer.h"

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

void UITransportDestinationSFXPlayer::Start() {
  auto* destination = gameObject().GetComponent<UITransportDestination>();
  if (!destination) return;
  _subscriptions.Add(destination->OnReceiveTransportable.Subscribe([this](UITransportable&) { OnReceive(); }));
}

void UITransportDestinationSFXPlayer::OnReceive() {
  // Unscaled: a burst of coins stays one sound whatever the game's time scale.
  const int64_t now = engine::Engine::Current()->time().unscaledMicros;
  // _played lets the first arrival through whatever the clock reads. Dropped arrivals leave
  // _lastPlayed alone: of arrivals at 0, 60 and 120 ms, the first and third sound.
  if (_played && now - _lastPlayed < kMinIntervalMicros) return;
  _played = true;
  _lastPlayed = now;
  if (receiveSFX) EventBroadcaster::Broadcast(PlayAudioEvent::SFX(receiveSFX, &gameObject(), 1.0f));
}

}  // namespace zolt

/*
 * Calls Vibration::VibratePop for each arrival at the UITransportDestination on the same object,
 * with no minimum interval; without a destination Start subscribes nothing.
 */
#include "shell/audio/VibrateOnReceiveTransportable.h"

#include "core/records/Vibration.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/transport/UITransportDestination.h"

namespace zolt {

void VibrateOnReceiveTransportable::Start() {
  auto* destination = gameObject().GetComponent<UITransportDestination>();
  if (!destination) return;
  _subscriptions.Add(destination->OnReceiveTransportable.Subscribe([](UITransportable&) { Vibration::VibratePop(); }));
}

}  // namespace zolt

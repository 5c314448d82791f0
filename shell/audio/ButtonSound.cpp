/*
 * Finds the nearest button at start and broadcasts a sound effect request on each click; without a
 * button it stays silent.
 */
#include "shell/audio/ButtonSound.h"

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zolt {

void ButtonSound::Start() {
  engine::Button* button = gameObject().GetComponentInParent<engine::Button>();
  if (!button) return;
  _button.Reset(button);
  _listener = button->onClick.AddListener(
      [this] { EventBroadcaster::Broadcast(PlayAudioEvent::SFX(audioClipObject, nullptr, 1.0f)); });
}

void ButtonSound::OnDestroy() {
  // The button may be destroyed before this component, so it is reached through a reference that
  // then gives null.
  if (engine::Button* b = _button.get()) b->onClick.RemoveListener(_listener);
}

}  // namespace zolt

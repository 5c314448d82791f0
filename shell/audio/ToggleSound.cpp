#include "shell/audio/ToggleSound.h"

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"

namespace zolt {

void ToggleSound::Start() {
  engine::Toggle* toggle = gameObject().GetComponent<engine::Toggle>();
  if (!toggle) return;
  _toggle.Reset(toggle);
  // A click, not a change of value: a value set from code plays nothing, and a
  // click the group refuses still sounds the state the toggle stays in.
  _listener = toggle->onClick.AddListener([this] {
    engine::Toggle* t = _toggle.get();
    if (!t) return;
    const Korvi::AudioClipObject* sound = t->isOn() ? onSound : offSound;
    if (sound) EventBroadcaster::Broadcast(PlayAudioEvent::SFX(sound, nullptr, 1.0f));
  });
}

void ToggleSound::OnDestroy() {
  if (engine::Toggle* t = _toggle.get()) t->onClick.RemoveListener(_listener);
}

}  // namespace zolt

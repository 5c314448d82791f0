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
  // The toggle takes the click itself; its value change tells which state it reached.
  _listener = toggle->onValueChanged.AddListener([this](bool isOn) {
    const Korvi::AudioClipObject* sound = isOn ? onSound : offSound;
    if (sound) EventBroadcaster::Broadcast(PlayAudioEvent::SFX(sound, nullptr, 1.0f));
  });
}

void ToggleSound::OnDestroy() {
  if (engine::Toggle* t = _toggle.get()) t->onValueChanged.RemoveListener(_listener);
}

}  // namespace zolt

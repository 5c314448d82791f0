#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Toggle;
}

namespace zolt {

// The on or the off sound as the toggle on its object is clicked to that state.
class ToggleSound : public engine::Component {
 public:
  ToggleSound(const Korvi::AudioClipObject* onSound = nullptr, const Korvi::AudioClipObject* offSound = nullptr)
      : onSound(onSound), offSound(offSound) {}

  const Korvi::AudioClipObject* onSound;
  const Korvi::AudioClipObject* offSound;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::Toggle> _toggle;
  int _listener = 0;
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class Button;
}

namespace zolt {

// Asks for its sound on every click of the nearest button on its object or above.
class ButtonSound : public engine::Component {
 public:
  explicit ButtonSound(const Korvi::AudioClipObject* audioClipObject = nullptr) : audioClipObject(audioClipObject) {}

  const Korvi::AudioClipObject* audioClipObject;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::Button> _button;
  int _listener = 0;
};

}  // namespace zolt

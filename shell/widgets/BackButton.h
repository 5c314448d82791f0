#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

// A button the hardware back key (Escape) presses while it is the most recently
// enabled one.
class BackButton : public engine::Component {
 public:
  bool invokeOnApplicationDefocused = false;

  // Clicks the button when it is interactable; otherwise nothing (the key does not
  // fall through to the next one).
  void Invoke();
  engine::Button* button() const { return button_.get(); }

 protected:
  void Start() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::ComponentRef<engine::Button> button_;
};

}  // namespace zolt

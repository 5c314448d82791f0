#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

// Squashes while pressed: down to 0.9 over 0.15 s, back to 1 over 0.5 s with an
// elastic ease. Presses while the button is not interactable change nothing.
class ElasticButton : public engine::Component {
 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::Selectable> _selectable;
  int _down = 0, _up = 0;
};

/*
 * Listens to the Selectable on its own object and scales this transform on press and release;
 * without a Selectable it does nothing.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/ElasticButton.h"

#include "engine/tween/Tween.h"

void ElasticButton::Awake() {
  _selectable.Reset(GetComponent<engine::Selectable>());
  engine::Selectable* s = _selectable.get();
  if (!s) return;
  _down = s->onPointerDown.AddListener([this](engine::PointerEventData&) {
    if (_selectable && _selectable->IsInteractable()) engine::Tween::Scale(transform(), 0.9f, 0.15f);
  });
  _up = s->onPointerUp.AddListener([this](engine::PointerEventData&) {
    if (_selectable && _selectable->IsInteractable())
      engine::Tween::Scale(transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutElastic);
  });
}

void ElasticButton::OnDestroy() {
  if (engine::Selectable* s = _selectable.get()) {
    // Both handlers capture this, so they must not stay on the Selectable after the component is
    // gone.
    s->onPointerDown.RemoveListener(_down);
    s->onPointerUp.RemoveListener(_up);
  }
}

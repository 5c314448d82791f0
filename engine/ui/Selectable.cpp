#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"

namespace engine {

void Selectable::Awake() { ApplyTint(); }

void Selectable::SetInteractable(bool on) {
  interactable_ = on;
  if (!on) pressed_ = false;
  ApplyTint();
}

bool Selectable::IsInteractable() const { return interactable_ && GroupStateAt(gameObject()).interactable; }

void Selectable::SetTargetGraphic(Graphic* g) {
  if (Graphic* old = target_.get()) old->SetTint(Color::White());
  target_.Reset(g);
  targetSet_ = true;
  ApplyTint();
}

void Selectable::ApplyTint() {
  // Until one is given, the graphic on the same object (it may be added after us).
  if (!targetSet_ && !target_) target_.Reset(gameObject().GetComponent<Graphic>());
  Graphic* g = target_.get();
  if (!g) return;
  if (!isActiveAndEnabled()) g->SetTint(Color::White());
  else if (!IsInteractable()) g->SetTint(disabledColor);
  else if (pressed_) g->SetTint(pressedColor);
  else g->SetTint(normalColor);
}

void Selectable::OnEnable() { ApplyTint(); }

void Selectable::OnDisable() {
  pressed_ = false;
  ApplyTint();
}

// Groups above may change without telling: follow them once a frame.
void Selectable::LateUpdate() { ApplyTint(); }

void Selectable::OnPointerDown(PointerEventData& e) {
  if (IsInteractable()) pressed_ = true;
  ApplyTint();
  onPointerDown.Invoke(e);
}

void Selectable::OnPointerUp(PointerEventData& e) {
  pressed_ = false;
  ApplyTint();
  onPointerUp.Invoke(e);
}

}  // namespace engine

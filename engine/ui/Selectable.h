#pragma once
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEvents.h"
#include "engine/ui/UiEvent.h"

namespace engine {

// Base of the widgets a player presses. Interactable when its own flag is on and
// every canvas group above allows it. Tints its target graphic (by default the
// graphic on its own object) while pressed or not interactable.
class Selectable : public Component, public IPointerDownHandler, public IPointerUpHandler {
 public:
  bool interactable() const { return interactable_; }
  void SetInteractable(bool on);
  // Own flag and the canvas groups above.
  bool IsInteractable() const;
  bool isPressed() const { return pressed_; }

  Graphic* targetGraphic() const { return target_.get(); }
  void SetTargetGraphic(Graphic* g);

  Color normalColor = Color::White();
  Color pressedColor{0.78f, 0.78f, 0.78f, 1};
  Color disabledColor{0.78f, 0.78f, 0.78f, 0.5f};

  // Every press and release on the widget, interactable or not (listeners filter).
  UiEvent<PointerEventData&> onPointerDown;
  UiEvent<PointerEventData&> onPointerUp;

  void OnPointerDown(PointerEventData& e) override;
  void OnPointerUp(PointerEventData& e) override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void LateUpdate() override;
  void ApplyTint();

 private:
  bool interactable_ = true;
  bool pressed_ = false;
  ComponentRef<Graphic> target_;
  bool targetSet_ = false;
};

}  // namespace engine

#pragma once
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Selectable.h"

namespace engine {

class ToggleGroup;

// An on/off switch; a click flips it while interactable. In a group, switching one
// on switches the others off, and the group may forbid switching the last one off.
class Toggle : public Selectable, public IPointerClickHandler {
 public:
  bool isOn() const { return isOn_; }
  // Applies the group's rules; onValueChanged runs when the value changes.
  void SetIsOn(bool on);
  void SetIsOnWithoutNotify(bool on);

  ToggleGroup* group() const { return group_.get(); }
  // Joins the group (leaving the previous one); null leaves.
  void SetGroup(ToggleGroup* g);

  UiEvent<bool> onValueChanged;
  // Each pointer click while interactable, after the click was applied (a click that
  // a group refuses leaves the value as it was).
  UiEvent<> onClick;

  void OnPointerClick(PointerEventData& e) override;

 protected:
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool sendCallback);
  bool isOn_ = false;
  ComponentRef<ToggleGroup> group_;
};

}  // namespace engine

/*
 * Holds an on/off value whose changes, by click or by code, go through Set, where the group may
 * refuse them. The group writes isOn_ directly when it switches members itself, which avoids
 * coming back through that check.
 */
#include "engine/ui/Toggle.h"

#include "engine/ui/ToggleGroup.h"

namespace engine {

void Toggle::SetIsOn(bool on) { Set(on, true); }
void Toggle::SetIsOnWithoutNotify(bool on) { Set(on, false); }

void Toggle::Set(bool on, bool sendCallback) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.get();
  bool grouped = g && g->isActiveAndEnabled();
  if (!on && grouped && !g->allowSwitchOff) {
    // The last toggle on in a group that must keep one stays on.
    bool othersOn = false;
    for (Toggle* t : g->ActiveToggles())
      if (t != this) othersOn = true;
    if (!othersOn) return;
  }
  // The value is stored before the group is told, so listeners of the toggles switched off already
  // see this one on, and its own listeners run last.
  isOn_ = on;
  if (on && grouped) g->NotifyToggleOn(*this, sendCallback);
  if (sendCallback) onValueChanged.Invoke(isOn_);
}

void Toggle::SetGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->UnregisterToggle(*this);
  group_.Reset(g);
  if (g) {
    g->RegisterToggle(*this);
    // Joining while on makes this toggle the winner over the members already on.
    if (isOn_ && g->isActiveAndEnabled()) g->NotifyToggleOn(*this);
  }
}

void Toggle::OnPointerClick(PointerEventData&) {
  if (!isActiveAndEnabled() || !IsInteractable()) return;
  SetIsOn(!isOn_);
  onClick.Invoke();
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.get()) g->UnregisterToggle(*this);
}

}  // namespace engine

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"

namespace engine {

class Toggle;

// Keeps at most one of its toggles on. Without allowSwitchOff the on toggle cannot
// be switched off by itself, and one toggle is switched on when the group starts
// with none on.
class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;

  void RegisterToggle(Toggle& t);
  void UnregisterToggle(Toggle& t);
  // `on` was switched on: every other toggle of the group goes off (with callbacks
  // when sendCallback).
  void NotifyToggleOn(Toggle& on, bool sendCallback = true);
  bool AnyTogglesOn() const;
  std::vector<Toggle*> ActiveToggles() const;
  std::vector<Toggle*> toggles() const;
  void SetAllTogglesOff(bool sendCallback = true);
  // With switch-off not allowed: switches the first toggle on when none is.
  void EnsureValidState();

 protected:
  void Start() override { EnsureValidState(); }

 private:
  std::vector<ComponentRef<Toggle>> toggles_;
};

}  // namespace engine

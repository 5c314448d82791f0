#pragma once
#include "engine/input/Input.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace KorviCorp::UI {

// Debugging aid: flips a group with a key.
class UIElementGroupTester : public engine::Component {
 public:
  engine::Key key = engine::Key::Space;
  engine::ComponentRef<UIElementGroup> targetGroup;
  bool on = false;
  float time = 0.35f;

 protected:
  void Start() override;
  void Update() override;
};

}  // namespace KorviCorp::UI

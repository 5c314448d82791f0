#pragma once
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "home/screen/widgets/IOpenClosable.h"

namespace zolt {

// A yes-or-cancel box. Whoever opens it adds its OnConfirm handlers first; every
// close forgets them, so a later opener never triggers an earlier one's action.
class ConfirmationPopup : public engine::Component, public IOpenClosable {
 public:
  static constexpr float kTransitionSeconds = 0.3f;

  ConfirmationPopup(KorviCorp::UI::UIElementGroup* group, engine::Button* confirmButton)
      : _uiElementGroup(group), _confirmButton(confirmButton) {}

  engine::Event<> OnConfirm;
  bool IsOpen() const { return _isOpen; }

  void Open() override;
  void Close() override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Confirm();

  engine::ComponentRef<KorviCorp::UI::UIElementGroup> _uiElementGroup;
  engine::ComponentRef<engine::Button> _confirmButton;
  int _listener = 0;
  bool _isOpen = false;
};

}  // namespace zolt

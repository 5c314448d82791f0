/*
 * Opens and closes a box through its element group and passes a click on the confirm button to the
 * handlers of the current opening.
 */
#include "home/screen/widgets/ConfirmationPopup.h"

namespace zolt {

void ConfirmationPopup::Open() {
  _isOpen = true;
  if (auto* group = _uiElementGroup.get()) group->TurnOn(kTransitionSeconds);
}

void ConfirmationPopup::Close() {
  _isOpen = false;
  OnConfirm.Clear();
  if (auto* group = _uiElementGroup.get()) group->TurnOff(kTransitionSeconds);
}

void ConfirmationPopup::OnEnable() {
  if (auto* button = _confirmButton.get()) _listener = button->onClick.AddListener([this] { Confirm(); });
}

void ConfirmationPopup::OnDisable() {
  if (auto* button = _confirmButton.get()) button->onClick.RemoveListener(_listener);
  _listener = 0;
}

// Handlers run before Close, which clears them; clicks during the closing transition find the box
// no longer open.
void ConfirmationPopup::Confirm() {
  if (!_isOpen) return;
  OnConfirm.Invoke();
  Close();
}

}  // namespace zolt

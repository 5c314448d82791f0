/*
 * Moves one click listener between buttons, keeping the button wanted apart from the button
 * actually bound, so that Unbind takes the listener off the right one even after _defaultButton
 * has changed.
 */
#include "home/screen/widgets/OpenClosableButton.h"

namespace zolt {

void OpenClosableButton::LinkButton(engine::Button* button) {
  Unbind();
  _defaultButton.Reset(button);
  // While disabled, the new button is only remembered; OnEnable binds it.
  if (isActiveAndEnabled()) Bind();
}

void OpenClosableButton::OnEnable() { Bind(); }
void OpenClosableButton::OnDisable() { Unbind(); }

void OpenClosableButton::Bind() {
  Unbind();
  if (auto* button = _defaultButton.get()) {
    _listener = button->onClick.AddListener([this] { OnClick(); });
    _bound.Reset(button);
  }
}

void OpenClosableButton::Unbind() {
  if (auto* button = _bound.get()) button->onClick.RemoveListener(_listener);
  _bound.Reset();
  _listener = 0;
}

void OpenClosableButton::OnClick() {
  // Only the first open-closable in component order gets the click.
  for (auto& component : gameObject().components())
    if (auto* target = dynamic_cast<IOpenClosable*>(component.get())) {
      Act(*target);
      return;
    }
}

}  // namespace zolt

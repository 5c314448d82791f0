/*
 * Ties one click listener to the button found at start and takes it off again when the component
 * goes, if the button still exists.
 */
#include "home/screen/widgets/LinkButton.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

namespace zolt {

void LinkButton::Start() {
  auto* button = GetComponent<engine::Button>();
  if (!button) return;
  _button.Reset(button);
  _listener = button->onClick.AddListener([this] {
    if (!_url.empty()) _opener.OpenURL(_url);
  });
}

void LinkButton::OnDestroy() {
  if (auto* button = _button.get()) button->onClick.RemoveListener(_listener);
}

}  // namespace zolt

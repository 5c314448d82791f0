#pragma once
#include <string>

#include "engine/scene/Component.h"

class UIFrame;

namespace zolt {

// Opens a popup on click: through the UI frame when one is set, else through the
// popup manager. Not awaited.
class PopupButton : public engine::Component {
 public:
  UIFrame* uiFrame = nullptr;
  std::string popupName;

  void OnClick();

 protected:
  void Start() override;
};

// Quits the app on click.
class QuitButton : public engine::Component {
 protected:
  void Start() override;
};

}  // namespace zolt

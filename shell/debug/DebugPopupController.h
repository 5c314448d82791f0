#pragma once
#include <memory>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "shell/debug/DebugAccessCode.h"

class UIPopup;

namespace zolt {

// The hidden gesture: five clicks of `button`, each within `delay` of the one
// before, open the code popup; its answer stores the debug flag and quits.
class DebugPopupController : public engine::Component {
 public:
  engine::ComponentRef<engine::Button> button;
  float delay = 0.5f;
  float timer = 0;
  int counter = 0;
  UIPopup* debugPopup = nullptr;
  // Without a code every answer switches debug mode off.
  std::shared_ptr<const DebugAccessCode> accessCode;

  void OnClick();
  void ShowDebugPopup();
  void OnDebugPopupClose();

 protected:
  void Start() override;
  void Update() override;

 private:
  engine::Subscription _close;
};

}  // namespace zolt

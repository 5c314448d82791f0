#pragma once
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/InputField.h"
#include "framework/ui/popup/UIPopup.h"

namespace zolt {

// The code popup (id "debug"): OK puts the typed text under "input" in the result
// and closes; any other close leaves no "input".
class DebugPopup : public UIPopup {
 public:
  static constexpr const char* kPopupId = "debug";
  static constexpr const char* kInputKey = "input";

  engine::ComponentRef<engine::InputField> inputField;
  engine::ComponentRef<engine::Button> okButton;

 protected:
  void Start() override;
  // The result bag lives as long as the popup: an answer of an earlier show must
  // not count for this one.
  void OpenImpl(const UIPropertiesPtr& properties) override;
};

}  // namespace zolt

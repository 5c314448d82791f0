/*
 * Empties the result and the field on opening; OK stores the text before closing, because the
 * controller's close handler reads it.
 */
#include "shell/debug/DebugPopup.h"

#include "framework/ui/frame/UIFrame.h"

namespace zolt {

void DebugPopup::Start() {
  if (engine::Button* ok = okButton.get()) ok->onClick.AddListener([this] {
      engine::InputField* field = inputField.get();
      // A missing field still gives an answer, the empty text.
      Result()->Set(kInputKey, field ? field->text() : std::string());
      if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
      else CloseSelf();
    });
}

void DebugPopup::OpenImpl(const UIPropertiesPtr&) {
  Result()->Clear();
  if (engine::InputField* field = inputField.get()) field->SetTextWithoutNotify("");
}

}  // namespace zolt

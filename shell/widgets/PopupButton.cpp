/*
 * Connects a click on the object's button to opening a named popup or to quitting the app.
 */
#include "shell/widgets/PopupButton.h"

#include "engine/core/Application.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupManager.h"

namespace zolt {

void PopupButton::Start() {
  if (auto* b = gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([this] { OnClick(); });
}

void PopupButton::OnClick() {
  if (uiFrame) {
    uiFrame->ShowPopup(popupName, nullptr);
    return;
  }
  // OnClick is a plain function and cannot await the task from Show, so the task is left to run by
  // itself.
  if (PopupManager* m = PopupManager::Instance()) m->Show(popupName, nullptr).Forget();
}

void QuitButton::Start() {
  if (auto* b = gameObject().GetComponent<engine::Button>()) b->onClick.AddListener([] { engine::Application::Quit(); });
}

}  // namespace zolt

/*
 * Counts quick clicks of a button, opens the popup on the fifth and, when it closes, turns the
 * typed text into the debug flag. The click handler and Update share timer and counter; the popup
 * pointer and its subscription are held from the showing to the close.
 */
#include "shell/debug/DebugPopupController.h"

#include "core/records/DebugModeSettings.h"
#include "engine/core/Time.h"
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "shell/debug/DebugPopup.h"

namespace zolt {

void DebugPopupController::Start() {
  if (engine::Button* b = button.get()) b->onClick.AddListener([this] { OnClick(); });
}

void DebugPopupController::OnClick() {
  timer = delay;
  counter += 1;
  // Clicks one to four only count; the fifth makes counter 5, opens the popup and starts over.
  if (counter > 4) {
    timer = 0;
    counter = 0;
    ShowDebugPopup();
  }
}

void DebugPopupController::Update() {
  if (timer < 0) counter = 0;
  else timer -= engine::Time::deltaTime();
}

void DebugPopupController::ShowDebugPopup() {
  UIFrame* frame = gameObject().GetComponentInParent<UIFrame>();
  if (!frame) return;
  debugPopup = frame->ShowPopup(DebugPopup::kPopupId);
  if (!debugPopup) return;
  _close = debugPopup->OnClose.Subscribe([this] { OnDebugPopupClose(); });
}

void DebugPopupController::OnDebugPopupClose() {
  UIPopup* popup = debugPopup;
  debugPopup = nullptr;
  // Ends this handler's subscription; the popup's event outlives the call.
  engine::Subscription close = std::move(_close);
  // Closing without OK leaves no key, so the stored flag stays as it was.
  if (!popup || !popup->Result()->HaveKey(DebugPopup::kInputKey)) return;
  const std::string typed = popup->Result()->Get<std::string>(DebugPopup::kInputKey);
  DebugModeSettings::SetDebugMode(accessCode && accessCode->Matches(typed));
}

}  // namespace zolt

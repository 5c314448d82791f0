/*
 * Passes a popup's own close request to its frame, if any.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/UIPopup.h"

#include "framework/ui/frame/UIFrame.h"

void UIPopup::CloseSelf() {
  if (UIFrame* frame = GetUIFrame()) frame->ClosePopup(this);
}

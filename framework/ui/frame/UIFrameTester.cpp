/*
 * Shows the screen whose id is _targetId, without properties, if frame and layer exist.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/UIFrameTester.h"

#include "framework/ui/frame/ScreenLayer.h"

void UIFrameTester::ShowScreen() {
  if (!_uiFrame) return;
  if (ScreenLayer* layer = _uiFrame->GetScreenLayer()) layer->Show(_targetId, nullptr);
}

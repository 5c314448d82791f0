/*
 * Builds a scene's popup frame on the first request and returns that same one later: a canvas with
 * the UIFrame, and under it the popup layer and its pool.
 */
#include "features/ui/GameUIFrame.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"

namespace zolt {

GameUIFrame& GameUIFrame::Ensure(engine::GameObject& root) {
  // Reusing the frame keeps the popups that other features have already added to its table.
  if (auto* existing = root.GetComponentInChildren<GameUIFrame>(true)) return *existing;
  engine::GameObject& go = root.AddChild("UIFrame");
  go.AddComponent<engine::Canvas>().SetSortingOrder(kSortingOrder);
  engine::RectTransform::Ensure(go).SetSizeDelta({1080, 1920});
  auto& self = go.AddComponent<GameUIFrame>();
  self._frame = &go.AddComponent<UIFrame>();
  engine::GameObject& layer = go.AddChild("Popups");
  engine::RectTransform::Ensure(layer).StretchToParent();
  self._popups = &layer.AddComponent<PopupLayer>();
  engine::GameObject& pool = go.AddChild("Pool");
  engine::RectTransform::Ensure(pool).StretchToParent();
  self._popups->SetPoolParent(&pool);
  // The layer gets the table's address, so popups added after this call are found too.
  self._popups->SetPopupTable(&self._table);
  self._frame->SetPopupLayer(self._popups);
  return self;
}

}  // namespace zolt

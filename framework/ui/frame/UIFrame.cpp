/*
 * Gives callers one entry point to the screens, panels and popups of a UI tree. Each call checks
 * its layer reference first: with no layer, shows and lookups give null, queries give false and
 * closes do nothing, without a log line. What happens to an unknown id is up to the layer.
 */
#include "framework/ui/frame/UIFrame.h"

#include "engine/scene/GameObject.h"
#include "framework/ui/frame/PanelLayer.h"
#include "framework/ui/frame/ScreenLayer.h"
#include "framework/ui/popup/PopupLayer.h"

void UIFrame::SetScreenLayer(ScreenLayer* layer) { _screenLayer.Reset(layer); }
void UIFrame::SetPanelLayer(PanelLayer* layer) { _panelLayer.Reset(layer); }
void UIFrame::SetPopupLayer(PopupLayer* layer) { _popupLayer.Reset(layer); }
ScreenLayer* UIFrame::GetScreenLayer() const { return _screenLayer.get(); }
PanelLayer* UIFrame::GetPanelLayer() const { return _panelLayer.get(); }
PopupLayer* UIFrame::GetPopupLayer() const { return _popupLayer.get(); }

// Takes the screen layer from the children only when none was set before. The panel and popup
// layers are not searched for, so they have to come through their setters.
void UIFrame::Start() {
  if (!_screenLayer) _screenLayer.Reset(gameObject().GetComponentInChildren<ScreenLayer>(true));
}

UIScreen* UIFrame::ShowScreen(const std::string& id, UIPropertiesPtr properties) {
  return _screenLayer ? _screenLayer->Show(id, std::move(properties)) : nullptr;
}
UIScreen* UIFrame::GetScreen(const std::string& id) const { return _screenLayer ? _screenLayer->Get(id) : nullptr; }
UIScreen* UIFrame::GetCurrentScreen() const { return _screenLayer ? _screenLayer->CurrentScreen() : nullptr; }
bool UIFrame::IsCurrentScreen(const std::string& id) const {
  UIScreen* current = GetCurrentScreen();
  return current && current->Id() == id;
}

UIPanel* UIFrame::ShowPanel(const std::string& id, UIPropertiesPtr properties) {
  return _panelLayer ? _panelLayer->Show(id, std::move(properties)) : nullptr;
}
UIPanel* UIFrame::GetPanel(const std::string& id) const { return _panelLayer ? _panelLayer->Get(id) : nullptr; }
void UIFrame::HidePanel(const std::string& id) {
  if (_panelLayer) _panelLayer->Hide(id);
}
bool UIFrame::IsPanelShowing(const std::string& id) const {
  return _panelLayer && _panelLayer->IsPanelShowing(id);
}

UIPopup* UIFrame::ShowPopup(const std::string& id, UIPropertiesPtr properties) {
  return _popupLayer ? _popupLayer->Show(id, std::move(properties)) : nullptr;
}
void UIFrame::CloseTopPopup() {
  if (_popupLayer) _popupLayer->CloseTop();
}
// Works only for the popup on top of the stack; the popup layer ignores one lower down.
void UIFrame::ClosePopup(UIPopup* popup) {
  if (_popupLayer) _popupLayer->ClosePopup(popup);
}

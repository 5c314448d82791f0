#pragma once
#include <string>

#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIProperties.h"

class ScreenLayer;
class PanelLayer;
class PopupLayer;
class UIScreen;
class UIPanel;
class UIPopup;

// The root of one UI tree: a screen layer, a panel layer and a popup layer, each
// call below a plain forward to one of them.
class UIFrame : public engine::Component {
 public:
  // The camera of the UI canvas (others read it to convert positions); may be null.
  engine::ComponentRef<engine::Camera> camera;

  void SetScreenLayer(ScreenLayer* layer);
  void SetPanelLayer(PanelLayer* layer);
  void SetPopupLayer(PopupLayer* layer);
  ScreenLayer* GetScreenLayer() const;
  PanelLayer* GetPanelLayer() const;
  PopupLayer* GetPopupLayer() const;

  UIScreen* ShowScreen(const std::string& id, UIPropertiesPtr properties = nullptr);
  UIScreen* GetScreen(const std::string& id) const;
  UIScreen* GetCurrentScreen() const;
  // False while no screen has been shown yet.
  bool IsCurrentScreen(const std::string& id) const;

  UIPanel* ShowPanel(const std::string& id, UIPropertiesPtr properties = nullptr);
  UIPanel* GetPanel(const std::string& id) const;
  void HidePanel(const std::string& id);
  bool IsPanelShowing(const std::string& id) const;

  UIPopup* ShowPopup(const std::string& id, UIPropertiesPtr properties = nullptr);
  void CloseTopPopup();
  void ClosePopup(UIPopup* popup);

 protected:
  void Start() override;

 private:
  engine::ComponentRef<ScreenLayer> _screenLayer;
  engine::ComponentRef<PanelLayer> _panelLayer;
  engine::ComponentRef<PopupLayer> _popupLayer;
};

#pragma once
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/frame/UIProperties.h"

// Shows any number of panels. Panels active when the scene starts count as showing
// without having been opened.
class PanelLayer : public engine::Component {
 public:
  void SetPanels(const std::vector<UIPanel*>& panels);
  void AddPanel(UIPanel& panel) { _panels.emplace_back(&panel); }

  UIPanel* Show(const std::string& id, UIPropertiesPtr properties);
  void ShowPanel(UIPanel& panel, UIPropertiesPtr properties);
  // Closes the panel but leaves its object active: a panel that must vanish hides
  // itself in its own close step.
  void Hide(const std::string& id);
  UIPanel* Get(const std::string& id) const;
  bool IsPanelShowing(const std::string& id) const;

 protected:
  void Start() override;

 private:
  UIPanel* FindPanel(const std::string& id) const;
  std::vector<engine::ComponentRef<UIPanel>> _panels;
  std::vector<engine::ComponentRef<UIPanel>> _panelsShowing;
};

/*
 * Shows and hides panels by id, keeping the full set in _panels and the open ones in
 * _panelsShowing. Show looks a panel up and hands it to ShowPanel, which lists, activates and
 * opens it; Hide searches just the open ones. An unknown id logs a warning and changes nothing.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/frame/PanelLayer.h"

#include <algorithm>

#include "engine/core/Log.h"

void PanelLayer::SetPanels(const std::vector<UIPanel*>& panels) {
  _panels.clear();
  for (UIPanel* p : panels) _panels.emplace_back(p);
}

void PanelLayer::Start() {
  for (auto& ref : _panels) {
    UIPanel* p = ref.get();
    if (!p || !p->gameObject().activeInHierarchy()) continue;
    // Panels already active in the scene count as showing, without an Open call. One shown before
    // Start must not be listed twice.
    bool listed = std::any_of(_panelsShowing.begin(), _panelsShowing.end(), [p](auto& r) { return r.get() == p; });
    if (!listed) _panelsShowing.emplace_back(p);
  }
}

UIPanel* PanelLayer::FindPanel(const std::string& id) const {
  // Skips empty references; with duplicate ids the first panel wins.
  for (auto& ref : _panels)
    if (UIPanel* p = ref.get(); p && p->Id() == id) return p;
  return nullptr;
}

UIPanel* PanelLayer::Show(const std::string& id, UIPropertiesPtr properties) {
  UIPanel* panel = FindPanel(id);
  if (!panel) {
    engine::Log::Warning("No panel with id " + id + " found.");
    return nullptr;
  }
  ShowPanel(*panel, std::move(properties));
  return panel;
}

void PanelLayer::ShowPanel(UIPanel& panel, UIPropertiesPtr properties) {
  // Drops references to panels that are gone, so the list does not grow with dead entries.
  std::erase_if(_panelsShowing, [](auto& r) { return !r; });
  bool listed = std::any_of(_panelsShowing.begin(), _panelsShowing.end(), [&](auto& r) { return r.get() == &panel; });
  if (!listed) _panelsShowing.emplace_back(&panel);
  panel.gameObject().SetActive(true);
  // Also reached for a panel already showing, which is opened again with the new properties but
  // keeps its single entry.
  panel.Open(std::move(properties));
}

void PanelLayer::Hide(const std::string& id) {
  auto it = std::find_if(_panelsShowing.begin(), _panelsShowing.end(), [&](auto& r) { return r && r->Id() == id; });
  if (it == _panelsShowing.end()) {
    engine::Log::Warning("No showing panel with id " + id + " found.");
    return;
  }
  UIPanel* panel = it->get();
  // The pointer is taken first, as erasing invalidates it. Removal comes before Close, so
  // IsPanelShowing is already false for this entry while the panel closes.
  _panelsShowing.erase(it);
  panel->Close();
}

UIPanel* PanelLayer::Get(const std::string& id) const {
  UIPanel* panel = FindPanel(id);
  if (!panel) engine::Log::Warning("No panel with id " + id + " found.");
  return panel;
}

bool PanelLayer::IsPanelShowing(const std::string& id) const {
  return std::any_of(_panelsShowing.begin(), _panelsShowing.end(), [&](auto& r) { return r && r->Id() == id; });
}

/*
 * Ties pages to toggles by index: a listener on a toggle opens or closes its page. Selecting a tab
 * in code only turns the toggle on and tells the group, and the pages follow through the listeners
 * added in Start. SetParts has to run before Start, which binds the lists it filled.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/TabView.h"

#include <stdexcept>
#include <string>

void TabView::SetParts(engine::ToggleGroup* group, const std::vector<TabViewPage*>& pages,
                       const std::vector<engine::Toggle*>& toggles) {
  _tabToggleGroup.Reset(group);
  _targetPages.clear();
  for (auto* p : pages) _targetPages.emplace_back(p);
  _tabToggles.clear();
  for (auto* t : toggles) _tabToggles.emplace_back(t);
}

void TabView::Start() {
  if (_tabToggles.empty() || !_tabToggles[0]) return;
  engine::Toggle& first = *_tabToggles[0].get();
  first.SetIsOn(true);
  if (_tabToggleGroup) _tabToggleGroup->NotifyToggleOn(first);
  const size_t n = std::min(_tabToggles.size(), _targetPages.size());
  // Zero marks a toggle without a listener, which OnDestroy passes over.
  _listeners.assign(_tabToggles.size(), 0);
  for (size_t i = 0; i < n; ++i) {
    engine::Toggle* toggle = _tabToggles[i].get();
    if (!toggle) continue;
    engine::ComponentRef<TabViewPage> page = _targetPages[i];
    auto apply = [page](bool on) {
      if (TabViewPage* p = page.get()) on ? p->Open() : p->Close();
    };
    // The first toggle was switched on before its listener existed, so the starting state is
    // applied by hand.
    apply(toggle->isOn());
    _listeners[i] = toggle->onValueChanged.AddListener(apply);
  }
}

void TabView::OnDestroy() {
  for (size_t i = 0; i < _listeners.size() && i < _tabToggles.size(); ++i)
    if (engine::Toggle* t = _tabToggles[i].get(); t && _listeners[i]) t->onValueChanged.RemoveListener(_listeners[i]);
}

void TabView::ShowPage(int index) {
  if (index < 0 || static_cast<size_t>(index) >= _tabToggles.size() || !_tabToggles[static_cast<size_t>(index)])
    throw std::out_of_range("TabView has no tab " + std::to_string(index));
  engine::Toggle& toggle = *_tabToggles[static_cast<size_t>(index)].get();
  toggle.SetIsOn(true);
  if (_tabToggleGroup) _tabToggleGroup->NotifyToggleOn(toggle);
}

void TabView::ShowPage(TabViewPage& page) {
  for (size_t i = 0; i < _targetPages.size(); ++i)
    if (_targetPages[i].get() == &page) {
      // A page with no toggle at its index, such as the third page beside two toggles, is left as
      // it is.
      if (i < _tabToggles.size()) ShowPage(static_cast<int>(i));
      return;
    }
}

#pragma once
#include <vector>

#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/widgets/TabViewPage.h"

// Pages bound to tab toggles of one group: page i is open exactly while toggle i is on.
class TabView : public engine::Component {
 public:
  void SetParts(engine::ToggleGroup* group, const std::vector<TabViewPage*>& pages,
                const std::vector<engine::Toggle*>& toggles);

  // Throws std::out_of_range for an index outside the toggles.
  void ShowPage(int index);
  // Nothing for a page that is not in the view.
  void ShowPage(TabViewPage& page);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::ComponentRef<engine::ToggleGroup> _tabToggleGroup;
  std::vector<engine::ComponentRef<TabViewPage>> _targetPages;
  std::vector<engine::ComponentRef<engine::Toggle>> _tabToggles;
  std::vector<int> _listeners;
};

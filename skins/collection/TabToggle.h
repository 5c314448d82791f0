#pragma once
#include <vector>

#include "engine/scene/Component.h"

namespace engine {
class GameObject;
class Toggle;
}  // namespace engine

namespace zolt {

class CollectionTab;

// The collection's tab bar: each toggle shows its tab while it is on. The toggles
// sit in one group, so one tab shows at a time.
class TabToggle : public engine::Component {
 public:
  struct TabLink {
    engine::Toggle* toggle = nullptr;
    engine::GameObject* tab = nullptr;
  };
  explicit TabToggle(std::vector<TabLink> tabLinks) : _tabLinks(std::move(tabLinks)) {}

  // Switches on the toggle of the link that shows this tab; a tab no link shows is
  // ignored.
  void ShowTab(const CollectionTab& tab);

 protected:
  void Start() override;

 private:
  std::vector<TabLink> _tabLinks;
};

}  // namespace zolt

/*
 * Ties each toggle to the active state of its tab object, and lets other code choose a tab by
 * switching its toggle on, so the listener stays the one place that shows or hides tabs.
 */
#include "skins/collection/TabToggle.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "skins/collection/CollectionTab.h"

namespace zolt {

void TabToggle::Start() {
  for (const TabLink& link : _tabLinks) {
    if (!link.toggle || !link.tab) continue;
    link.toggle->onValueChanged.AddListener([tab = link.tab](bool on) { tab->SetActive(on); });
  }
  // Comes after the loop, so the first tab's listener is already in place when its toggle changes.
  if (!_tabLinks.empty() && _tabLinks.front().toggle) _tabLinks.front().toggle->SetIsOn(true);
}

void TabToggle::ShowTab(const CollectionTab& tab) {
  // The first matching link wins, even if a later one names the same tab.
  for (const TabLink& link : _tabLinks)
    if (link.toggle && link.tab == &tab.gameObject()) {
      link.toggle->SetIsOn(true);
      return;
    }
}

}  // namespace zolt

/*
 * Passes on the theme of each equipped skin, numbering the requests so that a theme arriving late
 * can be told from the current one.
 */
#include "core/scene/ThemeFollower.h"

#include <memory>

#include "engine/scene/Component.h"
#include "skin_model/model/Equipment.h"
#include "skin_model/model/IntegratedSkin.h"

namespace zolt {

engine::Subscription FollowEquippedTheme(const engine::Component& owner, const Equipment* equipment,
                                         std::function<void(const ThemeSkin&)> onTheme) {
  if (!equipment || equipment->IsSlotEmpty("skin")) return {};
  auto request = std::make_shared<int>(0);
  auto alive = owner.LifetimeToken();
  return equipment->GetReactiveItem<IntegratedSkin>("skin").Subscribe(
      [request, alive, onTheme = std::move(onTheme)](const std::shared_ptr<IntegratedSkin>& skin) {
        if (!skin) return;
        const int mine = ++*request;
        skin->FetchTheme([request, mine, alive, onTheme](const ThemeSkin& theme) {
          // If skin 1 finishes loading after skin 2 was requested, mine is 1 and the shared
          // counter 2, so its theme is dropped. The token keeps onTheme from using a destroyed
          // owner.
          if (alive.IsCancellationRequested() || mine != *request) return;
          onTheme(theme);
        });
      });
}

}  // namespace zolt

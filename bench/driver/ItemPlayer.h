#pragma once
// Item use in scripted games: on fixed steps of a game, a reroll, or a rotation
// followed by a tap on a turning shape.
#include "bench/driver/AutoPlayer.h"
#include "features/items/ItemSceneExtension.h"
#include "features/items/RerollController.h"
#include "features/items/RotationItemController.h"

namespace driver {

// True when an item was used (the turn then runs again before the next move).
template <typename StepFn>
bool UseItems(engine::HeadlessBackend& backend, const zolt::NormalGameScene::Parts& p,
              const zolt::ItemSceneExtension::Built& items, int step, StepFn&& frame, int& uses) {
  auto tryUse = [&](zolt::ItemController& item) {
    bool used = false;
    auto sub = item.OnUse.Subscribe([&](zolt::UseItemInGameEvent::Type) { used = true; });
    if (item.Available.Value()) item.TryUseItem();
    if (used) ++uses;
    return used;
  };
  if (items.reroll && step % 11 == 6) return tryUse(*items.reroll);
  if (items.rotation && step % 13 == 9 && tryUse(*items.rotation)) {
    for (zolt::ShapeObject* s : p.tray->ShapeObjectsLoaded())
      if (s && s->InRotationMode) {
        const engine::Vec2 at = Screen(p, s->transform().position());
        backend.PointerDown(at);
        frame();
        backend.PointerUp();
        frame();
        break;
      }
    return true;
  }
  return false;
}

}  // namespace driver

#pragma once
#include "core/scene/GameSceneExtension.h"

namespace zolt {

class InGameCurrencyUI;
class ItemButton;
class ItemControllerGroup;
class RerollController;
class RotationItemController;

// The items of a game scene: reroll and rotation with their group and events,
// their buttons under the tray and the coin counter. Normal and Number games only.
class ItemSceneExtension : public IGameSceneExtension {
 public:
  static bool ModeHasItems(GameMode mode) { return mode == GameMode::Normal || mode == GameMode::Number; }

  void Build(GameSceneContext& context) override;

  // What the last Build made (null when the mode has no items); for tests and tools.
  struct Built {
    RerollController* reroll = nullptr;
    RotationItemController* rotation = nullptr;
    ItemControllerGroup* group = nullptr;
    ItemButton* rerollButton = nullptr;
    ItemButton* rotationButton = nullptr;
    InGameCurrencyUI* coins = nullptr;
  };
  // The items of the loaded scene, found through its objects.
  static Built Find(engine::Scene& scene);
};

}  // namespace zolt

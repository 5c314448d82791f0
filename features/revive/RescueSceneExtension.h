#pragma once
#include "core/scene/GameSceneExtension.h"

namespace engine {
class Scene;
class WorldText;
}  // namespace engine

namespace zolt {

class AdsManager;
class GameUIFrame;
class ItemInterrupter;
class ReviveHandler;

// The rescues of a game that cannot go on, in the order they are asked: the
// revive by rewarded ad (Normal and Timer games), then the item offer with its
// countdown over the board (games with items). Built after the items.
class RescueSceneExtension : public IGameSceneExtension {
 public:
  // The facade the revive's ad button plays its ad through; null: no ad is ever ready.
  explicit RescueSceneExtension(AdsManager* adsManager) : adsManager_(adsManager) {}

  static bool ModeHasRevive(GameMode mode) { return mode == GameMode::Normal || mode == GameMode::Timer; }

  void Build(GameSceneContext& context) override;

  // What a scene's Build made (null where the mode has none); for tests and tools.
  struct Built {
    ReviveHandler* revive = nullptr;
    ItemInterrupter* itemOffer = nullptr;
    engine::WorldText* counterText = nullptr;
    GameUIFrame* uiFrame = nullptr;
  };
  static Built Find(engine::Scene& scene);

 private:
  AdsManager* adsManager_ = nullptr;
};

}  // namespace zolt

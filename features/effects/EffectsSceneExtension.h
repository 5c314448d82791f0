#pragma once
#include "core/scene/GameSceneExtension.h"

namespace zolt {

class InGameConfig;

// Adds the score effects, the line-clear particles and the level-up merge step to
// every game scene.
class EffectsSceneExtension : public IGameSceneExtension {
 public:
  // config may be null: the effects are on.
  explicit EffectsSceneExtension(const InGameConfig* config = nullptr) : _config(config) {}
  void Build(GameSceneContext& context) override;

 private:
  const InGameConfig* _config;
};

}  // namespace zolt

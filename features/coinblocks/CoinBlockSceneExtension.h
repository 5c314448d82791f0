#pragma once
#include "core/scene/GameSceneExtension.h"

namespace zolt {

// The coin blocks of a Normal game: the manager, the level-up generator, the two
// step processors after the line remover, and their look.
class CoinBlockSceneExtension : public IGameSceneExtension {
 public:
  void Build(GameSceneContext& context) override;
};

}  // namespace zolt

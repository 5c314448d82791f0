#pragma once
#include "engine/scene/GameObject.h"

namespace zolt {

// The templates of the coin blocks' look, drawn with code-made pictures.
struct CoinBlockPrefabs {
  static engine::Prefab Overlay();
  static engine::Prefab Ray();
  static engine::Prefab ShownEffect();
  static engine::Prefab RunOutEffect();
  static engine::Prefab RemovedEffect();
};

}  // namespace zolt

#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/core/Math.h"
#include "engine/scene/GameObject.h"

namespace zolt {

// How a burst of coins flies: thrown up within a spread, falling back.
struct CoinBurstLook {
  float speedMin = 500, speedMax = 700;
  float spreadDeg = 40;
  float size = 50;
  float gravity = 1600;
  float lifetime = 0;  // 0: the particle system's own
};

// Coins thrown from `go` over the whole UI, emitted on demand.
engine::ParticleSystem& AddCoinBurst(engine::GameObject& go, engine::Color color, const CoinBurstLook& look);

}  // namespace zolt

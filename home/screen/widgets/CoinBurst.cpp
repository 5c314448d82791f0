/*
 * Adds a particle system to an object and sets it up from a color and a look, drawn in canvas
 * space on the Overlay layer.
 */
#include "home/screen/widgets/CoinBurst.h"

namespace zolt {

engine::ParticleSystem& AddCoinBurst(engine::GameObject& go, engine::Color color, const CoinBurstLook& look) {
  auto& ps = go.AddComponent<engine::ParticleSystem>();
  ps.space = engine::DrawSpace::Canvas;
  ps.sortingLayerName = "Overlay";
  ps.startColor = color;
  ps.startSpeedMin = look.speedMin;
  ps.startSpeedMax = look.speedMax;
  ps.spreadDeg = look.spreadDeg;
  ps.startSizeMin = ps.startSizeMax = look.size;
  // Zero or less keeps the system's own lifetime.
  if (look.lifetime > 0) ps.startLifetime = look.lifetime;
  ps.gravity = look.gravity;
  return ps;
}

}  // namespace zolt

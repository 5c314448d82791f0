/*
 * Puts a randomly picked sprite on the renderer and then starts the timeline.
 */
#include "skin_model/model/RandomizedTrophy.h"

#include "engine/core/Random.h"
#include "engine/render/SpriteRenderer.h"

namespace zolt {

void RandomizedTrophy::Play() {
  // Without sprites the renderer is left as it is and just the timeline plays.
  if (!_randomSprites.empty()) {
    const int i = engine::Random::Global().Range(0, static_cast<int>(_randomSprites.size()));
    _randomSpriteRenderer.SetSprite(_randomSprites[static_cast<size_t>(i)]);
  }
  PlayTimeline();
}

}  // namespace zolt

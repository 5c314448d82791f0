/*
 * Cross-fades a trophy between two renderers: each Play fades out the one showing, advances both
 * indices, and fades in the other with the next sprite. It overrides the base Play, so no timeline
 * is started.
 */
#include "skin_model/model/SpriteSwapTrophy.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace zolt {

SpriteSwapTrophy::SpriteSwapTrophy(std::array<engine::SpriteRenderer*, 2> spriteRenderers,
                                   std::vector<std::shared_ptr<const engine::Sprite>> sprites)
    : _spriteRenderers(spriteRenderers), _sprites(std::move(sprites)) {
  // Matches the starting renderer index 0: the first is opaque, the second transparent.
  if (_spriteRenderers[0]) _spriteRenderers[0]->SetColor({1, 1, 1, 1});
  if (_spriteRenderers[1]) _spriteRenderers[1]->SetColor({1, 1, 1, 0});
}

void SpriteSwapTrophy::Fade(engine::SpriteRenderer& renderer, float alpha) {
  engine::SpriteRenderer* r = &renderer;
  engine::Tween::To<float>(
      engine::TweenTarget{r, "alpha"}, [r] { return r->color().a; },
      [r](float a) {
        // Reads the colour afresh on each step, so only alpha is changed.
        engine::Color c = r->color();
        c.a = a;
        r->SetColor(c);
      },
      alpha, kFadeSeconds)
      .SetLink(renderer);
}

void SpriteSwapTrophy::Play() {
  if (_sprites.empty()) return;
  if (auto* out = _spriteRenderers[_rendererIdx]) Fade(*out, 0.0f);
  // Wraps around: with three sprites the index runs 0, 1, 2, 0. The first Play shows sprite 1.
  _spriteIdx = static_cast<uint8_t>((_spriteIdx + 1) % _sprites.size());
  _rendererIdx = static_cast<uint8_t>(1 - _rendererIdx);
  if (auto* in = _spriteRenderers[_rendererIdx]) {
    in->SetSprite(_sprites[_spriteIdx]);
    Fade(*in, 1.0f);
  }
}

}  // namespace zolt

#pragma once
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/render/DrawList.h"
#include "skin_model/model/Trophy.h"

namespace engine {
class SpriteRenderer;
}

namespace zolt {

// A trophy of two stacked renderers that cross-fades to the next sprite of its list
// on each play.
class SpriteSwapTrophy : public Trophy {
 public:
  static constexpr float kFadeSeconds = 1.0f;

  SpriteSwapTrophy(std::array<engine::SpriteRenderer*, 2> spriteRenderers,
                   std::vector<std::shared_ptr<const engine::Sprite>> sprites);

  double AnimationDuration() const override { return 3.0; }
  void Play() override;

  uint8_t RendererIndex() const { return _rendererIdx; }
  uint8_t SpriteIndex() const { return _spriteIdx; }

 private:
  void Fade(engine::SpriteRenderer& renderer, float alpha);

  std::array<engine::SpriteRenderer*, 2> _spriteRenderers;
  std::vector<std::shared_ptr<const engine::Sprite>> _sprites;
  uint8_t _rendererIdx = 0;
  uint8_t _spriteIdx = 0;
};

}  // namespace zolt

#pragma once
#include <memory>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Material;
class SpriteRenderer;
}  // namespace engine

namespace zolt {

class BlockObject;

// Greys a block out at game over by fading its material's "Saturation" to 0; a
// block returned to the pool gets its normal material back.
class BlockDesaturator : public engine::Component {
 public:
  static const int _saturationId;
  static constexpr float kSeconds = 0.5f;

  BlockDesaturator(BlockObject& block, engine::SpriteRenderer& sprite,
                   std::shared_ptr<engine::Material> desaturateMaterial,
                   std::shared_ptr<engine::Material> spriteDefaultMaterial)
      : _blockObject(&block),
        _spriteRenderer(&sprite),
        _desaturateMaterial(std::move(desaturateMaterial)),
        _spriteDefaultMaterial(std::move(spriteDefaultMaterial)) {}

  // The one desaturating material every block copies from.
  static std::shared_ptr<engine::Material> SharedDesaturateMaterial();

  void Desaturate();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  BlockObject* _blockObject;
  engine::SpriteRenderer* _spriteRenderer;
  std::shared_ptr<engine::Material> _desaturateMaterial;
  std::shared_ptr<engine::Material> _spriteDefaultMaterial;
  engine::TweenHandle _tween;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt

#pragma once
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class ParticleSystem;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace zolt {

class BlockRenderer;

// The glow of a block: on while the block previews a line clear, and one flash when
// it lands. Sits on a child of the block and stays inactive otherwise.
class BlockBlinker : public engine::Component {
 public:
  BlockBlinker(engine::SpriteRenderer& glow, engine::Transform& blockRendererTransform, BlockRenderer& blockRenderer,
               engine::ParticleSystem* particleSystem = nullptr)
      : _spriteRenderer(&glow),
        _blockRendererTransform(&blockRendererTransform),
        _blockRenderer(&blockRenderer),
        _particleSystem(particleSystem) {}

  float _intensity = 0.12f;

  void TurnOn();
  void TurnOff();
  void BlinkOnce();

 protected:
  void Start() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  engine::TweenHandle FadeGlow(float to, float seconds);

  engine::SpriteRenderer* _spriteRenderer;
  engine::Transform* _blockRendererTransform;
  BlockRenderer* _blockRenderer;
  engine::ParticleSystem* _particleSystem;
  engine::TweenHandle _tween;
  engine::CompositeSubscription subscriptions_;
};

}  // namespace zolt

#pragma once
#include <functional>

#include "engine/anim/ParticleSystem.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// Relays the collisions of the particle system on its object as a plain event.
class ParticleCollisionCallbackHandler : public engine::Component {
 public:
  engine::Event<> OnCollision;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  std::function<void(const engine::ParticleSystem::Particle&)> _earlier;
};

}  // namespace zolt

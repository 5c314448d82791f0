/*
 * Wraps the particle system's single collision callback: the earlier one is moved aside and called
 * first, then OnCollision fires.
 */
#include "home/screen/widgets/ParticleCollisionCallbackHandler.h"

#include "engine/scene/GameObject.h"

namespace zolt {

void ParticleCollisionCallbackHandler::Awake() {
  auto* particles = GetComponent<engine::ParticleSystem>();
  if (!particles) return;
  // Whoever listened before still hears the collision.
  _earlier = std::move(particles->onParticleCollision);
  particles->onParticleCollision = [this](const engine::ParticleSystem::Particle& p) {
    if (_earlier) _earlier(p);
    OnCollision.Invoke();
  };
}

void ParticleCollisionCallbackHandler::OnDestroy() {
  // Puts the earlier callback back, so the system no longer holds a lambda that captures this
  // component.
  if (auto* particles = GetComponent<engine::ParticleSystem>()) particles->onParticleCollision = std::move(_earlier);
}

}  // namespace zolt

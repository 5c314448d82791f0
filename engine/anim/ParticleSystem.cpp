/*
 * Keeps a list of live particles that Emit fills, Simulate ages and moves, and Draw turns into one
 * sprite command each. Play starts a timed run with a burst, and Simulate repeats the burst or
 * ends the run when the duration is over. The system is a draw source only while enabled, and
 * disabling it also drops its particles.
 */
#include "engine/anim/ParticleSystem.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <numbers>

#include "engine/core/Engine.h"
#include "engine/core/Time.h"
#include "engine/render/ProceduralSprites.h"
#include "engine/scene/GameObject.h"

namespace engine {

namespace {
// Particles take their own generator so effects never shift the game's random sequence.
std::atomic<uint32_t> g_seed{0x9E3779B9u};

}  // namespace

// Each new system steps the shared seed, so systems created together still scatter differently.
ParticleSystem::ParticleSystem() : rng_(g_seed.fetch_add(0x6D2B79F5u)) {}

ParticleSystem::~ParticleSystem() {
  if (registered_)
    if (auto* r = Renderer::Existing()) r->RemoveSource(this);
}

void ParticleSystem::OnEnable() {
  if (auto* r = Renderer::Current()) {
    r->AddSource(this);
    registered_ = true;
  }
  if (playOnAwake) Play();
}

// Clearing here means that enabling the object again starts with no leftover particles.
void ParticleSystem::OnDisable() {
  if (auto* r = Renderer::Existing()) r->RemoveSource(this);
  registered_ = false;
  Stop(true);
}

// Live particles keep their colour, speed, size and lifetime, but fall by the new gravity from the
// next step, since Simulate reads that field directly.
void ParticleSystem::SetBurst(const Burst& b) {
  startColor = b.color;
  startSpeedMin = b.speedMin;
  startSpeedMax = b.speedMax;
  startSizeMin = b.sizeMin;
  startSizeMax = b.sizeMax;
  startLifetime = b.lifetime;
  gravity = b.gravity;
  burstCount = b.count;
}

void ParticleSystem::Play() {
  emitting_ = true;
  playTime_ = 0;
  Emit(burstCount);
}

void ParticleSystem::Stop(bool clear) {
  emitting_ = false;
  if (clear) particles_.clear();
}

void ParticleSystem::Emit(int count) {
  Vec2 origin = transform().position().xy();
  // The cap cuts a burst short: with 490 alive and a maximum of 500, a burst of 20 adds 10.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
    Particle p;
    // A direction of 90 with a spread of 60 gives angles from 60 to 120 degrees.
    float angle = (directionDeg + rng_.Range(-0.5f, 0.5f) * spreadDeg) * std::numbers::pi_v<float> / 180.0f;
    float speed = rng_.Range(std::min(startSpeedMin, startSpeedMax), std::max(startSpeedMin, startSpeedMax));
    p.position = origin;
    p.velocity = {std::cos(angle) * speed, std::sin(angle) * speed};
    // The lower bound keeps the division by lifetime in Draw valid.
    p.lifetime = std::max(0.01f, startLifetime);
    p.size = rng_.Range(std::min(startSizeMin, startSizeMax), std::max(startSizeMin, startSizeMax));
    p.color = startColor;
    particles_.push_back(p);
  }
}

void ParticleSystem::Update() { Simulate(unscaledTime ? Time::unscaledDeltaTime() : Time::deltaTime()); }

void ParticleSystem::Simulate(float dt) {
  if (dt <= 0) return;
  if (emitting_) {
    playTime_ += dt;
    if (playTime_ >= duration) {
      if (loop && duration > 0) {
        // The remainder carries over, but a long step gives a single burst: 2.3 s with a duration
        // of 1 leaves 0.3.
        playTime_ = std::fmod(playTime_, duration);
        Emit(burstCount);
      } else {
        emitting_ = false;
      }
    }
  }
  std::vector<Particle> collided;
  for (auto& p : particles_) {
    p.age += dt;
    p.velocity.y -= gravity * dt;
    p.position += p.velocity * dt;
  }
  std::erase_if(particles_, [&](const Particle& p) {
    if (collideBelow && p.position.y < collisionY) {
      collided.push_back(p);
      return true;
    }
    return p.age >= p.lifetime;
  });
  // Reported only after the removal is finished, so a callback may emit or clear particles without
  // disturbing the loops above.
  if (onParticleCollision)
    for (auto& p : collided) onParticleCollision(p);
}

void ParticleSystem::Draw(DrawList& list) {
  if (!isActiveAndEnabled() || particles_.empty()) return;
  auto spr = sprite ? sprite : ProceduralSprites::SoftCircle();
  int layer = SortingLayers::Value(sortingLayerName);
  for (auto& p : particles_) {
    DrawCommand c;
    c.kind = DrawKind::Sprite;
    c.space = space;
    c.layer = layer;
    c.order = sortingOrder;
    c.center = p.position;
    float life = 1 - p.age / p.lifetime;
    c.size = {p.size, p.size};
    // Full opacity lasts for the first third of the lifetime, then falls evenly to zero: at half
    // the lifetime the factor is 0.75.
    c.color = p.color.WithAlpha(p.color.a * Clamp01(life * 1.5f));
    c.sprite = spr;
    list.Add(std::move(c));
  }
}

}  // namespace engine

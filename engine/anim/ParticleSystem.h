#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Random.h"
#include "engine/render/DrawList.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Component.h"

namespace engine {

// Bursts of sprites flying out from the object's position: each particle starts with
// the start colour, a random speed and direction inside the cone, falls by gravity
// and fades out over its lifetime. Drawn in world space, or in canvas units for
// effects on the UI (the object's position is then read as canvas coordinates).
class ParticleSystem : public Component, public DrawSource {
 public:
  struct Particle {
    Vec2 position;
    Vec2 velocity;
    float age = 0;
    float lifetime = 1;
    float size = 0.2f;
    Color color;
  };

  ParticleSystem();
  ~ParticleSystem() override;

  // Main module.
  Color startColor = Color::White();
  float startLifetime = 0.8f;
  float startSpeedMin = 2, startSpeedMax = 5;
  float startSizeMin = 0.1f, startSizeMax = 0.25f;
  float gravity = 9.8f;       // units per second squared, downwards
  float directionDeg = 90;    // centre of the emission cone (90: up)
  float spreadDeg = 360;      // width of the cone
  float duration = 1;         // of one play; bursts happen at its start
  bool loop = false;          // repeat the burst every `duration`
  bool playOnAwake = false;
  bool unscaledTime = false;
  int burstCount = 20;
  int maxParticles = 500;
  DrawSpace space = DrawSpace::World;
  std::shared_ptr<const Sprite> sprite;  // null: a soft circle
  std::string sortingLayerName = "Particle";
  int sortingOrder = 0;

  // Particles crossing below this y (in their space) are reported and removed.
  bool collideBelow = false;
  float collisionY = 0;
  std::function<void(const Particle&)> onParticleCollision;

  // The look of a burst, for setting the main module's fields at once.
  struct Burst {
    Color color = Color::White();
    float speedMin = 2, speedMax = 5;
    float sizeMin = 0.1f, sizeMax = 0.25f;
    float lifetime = 0.8f;
    float gravity = 9.8f;
    int count = 20;
  };
  void SetBurst(const Burst& burst);

  void Play();
  // Stops emitting; with clear, also removes the particles alive.
  void Stop(bool clear = false);
  void Clear() { particles_.clear(); }
  void Emit(int count);
  // Emitting, or particles still alive.
  bool isPlaying() const { return emitting_ || !particles_.empty(); }
  bool isEmitting() const { return emitting_; }
  size_t particleCount() const { return particles_.size(); }
  const std::vector<Particle>& particles() const { return particles_; }

  void Simulate(float dt);
  void Draw(DrawList& list) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;
  void Update() override;

 private:
  Random rng_;
  std::vector<Particle> particles_;
  bool emitting_ = false;
  float playTime_ = 0;
  bool registered_ = false;
};

}  // namespace engine

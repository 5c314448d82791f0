#pragma once
#include "core/effects/InGameEffect.h"
#include "engine/tween/TweenHandle.h"
#include "framework/audio/AudioClipObject.h"

namespace engine {
class ParticleSystem;
}

namespace zolt {

// The praise shown for a placement that fills two lines or more without a combo.
class WowEffect : public InGameEffect {
 public:
  enum class Type { Default = 0, Slam = 1, SlamWithShake = 2 };

  WowEffect(engine::Transform& image, Type type, engine::ParticleSystem* particle)
      : _image(&image), _particle(particle), _type(type) {}

  float _duration = 2;
  float _destroyDelay = 1;
  // Kept with the template; played by its animation, not by code.
  Korvi::AudioClipObject _audioClipObject;

  Type GetType() const { return _type; }
  void Play() override;
  void Cancel() override;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  engine::Transform* _image;
  engine::ParticleSystem* _particle;
  Type _type;
  engine::TweenHandle _sequence;
};

}  // namespace zolt

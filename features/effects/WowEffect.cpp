/*
 * Plays an entrance chosen by type, holds the image, shrinks it, and after a further wait reports
 * completion and destroys the game object. Cancel completes the running sequence, because that
 * last step lives in its callback; OnDestroy kills it instead.
 */
#include "features/effects/WowEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

void WowEffect::Awake() {
  // Keeps the particles still until Play starts them.
  if (_particle) _particle->Stop(true);
}

void WowEffect::Play() {
  _sequence.Kill();
  if (_particle) _particle->Play();
  engine::Transform& image = *_image;
  auto seq = engine::Tween::Sequence();
  switch (_type) {
    case Type::Default:
      image.SetLocalScale({0, 0, 1});
      seq.Append(engine::Tween::Scale(image, 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
      break;
    case Type::Slam:
      image.SetLocalScale({3, 3, 1});
      seq.Append(engine::Tween::Scale(image, 1.0f, 0.2f).SetEase(engine::Ease::InQuad));
      break;
    case Type::SlamWithShake:
      image.SetLocalScale({3, 3, 1});
      seq.Append(engine::Tween::Scale(image, 1.0f, 0.15f).SetEase(engine::Ease::InQuad));
      // Appended, so the shake begins only once the slam has reached normal size.
      seq.Append(engine::Tween::ShakePosition(image, 0.3f, 30, 30, 90, true, false));
      break;
  }
  // With the default times a Slam lasts 0.2 + 2 + 0.3 + 1 = 3.5 s, the last second with the image
  // already gone.
  seq.AppendInterval(_duration)
      .Append(engine::Tween::Scale(image, 0.0f, 0.3f).SetEase(engine::Ease::InBack))
      .AppendInterval(_destroyDelay)
      .SetLink(*this)
      .OnComplete([this] {
        Complete();
        engine::Engine::Current()->Destroy(gameObject());
      });
  _sequence = seq;
}

void WowEffect::Cancel() { _sequence.Complete(); }

void WowEffect::OnDestroy() { _sequence.Kill(); }

}  // namespace zolt

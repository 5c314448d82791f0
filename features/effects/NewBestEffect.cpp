/*
 * Builds a single tween sequence that brings the letters in, holds them, shrinks the group and
 * then destroys the game object. Cancel completes that sequence instead of killing it, since the
 * finishing work sits in its completion callback.
 */
#include "features/effects/NewBestEffect.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Graphic.h"
#include "framework/audio/IAudioClipObjectPlayer.h"

namespace zolt {

void NewBestEffect::Play() {
  if (_particle) _particle->Play();
  if (_audioClipObjectPlayer && _audioClipObject.clip) _audioClipObjectPlayer->PlayOneShot(_audioClipObject);
  // An earlier run must not go on driving the scales and alphas that are reset below.
  _sequence.Kill();
  _charactersGroup->SetLocalScale({0, 0, 1});
  auto seq = engine::Tween::Sequence();
  seq.Append(engine::Tween::Scale(*_charactersGroup, 1.0f, 0.5f).SetEase(engine::Ease::OutBack));
  for (size_t i = 0; i < _characters.size(); ++i) {
    engine::Graphic* letter = _characters[i];
    letter->SetAlpha(0);
    letter->transform().SetLocalScale({0, 0, 1});
    // Starts overlap: at the default interval the third letter begins at 0.2 s and ends at 0.5 s.
    const float at = static_cast<float>(i) * _interval;
    seq.Insert(at, engine::Tween::To<float>(engine::TweenTarget{letter, "alpha"}, [letter] { return letter->alpha(); },
                                            [letter](float a) { letter->SetAlpha(a); }, 1.0f, 0.3f)
                       .SetEase(engine::Ease::InQuad));
    seq.Insert(at, engine::Tween::Scale(letter->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack));
  }
  seq.AppendInterval(1.5f)
      .Append(engine::Tween::Scale(*_charactersGroup, 0.0f, 0.5f).SetEase(engine::Ease::InBack))
      .SetLink(*this)
      .OnComplete([this] {
        Complete();
        engine::Engine::Current()->Destroy(gameObject());
      });
  _sequence = seq;
}

void NewBestEffect::Cancel() { _sequence.Complete(); }

// Ends the tweens that hold plain pointers to the letters.
void NewBestEffect::OnDestroy() { _sequence.Kill(); }

}  // namespace zolt

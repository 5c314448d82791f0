/*
 * Shows the combo count by fading a canvas group in, holding it and fading it out, 0.3 + 0.5 + 0.3
 * = 1.1 seconds in all. The end of that sequence is the one place that reports completion and
 * destroys the object, and Cancel reaches it by completing the sequence early.
 */
#include "features/effects/ComboEffect.h"

#include <fmt/format.h>

#include "engine/anim/ParticleSystem.h"
#include "engine/core/Engine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"

namespace zolt {

// Any count outside 0 to 2, negative ones included, gets 1.9.
float ComboEffect::GetSpeed(int count) {
  switch (count) {
    case 0: return 1.0f;
    case 1: return 1.3f;
    case 2: return 1.6f;
    default: return 1.9f;
  }
}

void ComboEffect::Play() {
  if (_particle) _particle->Play();
  _comboText->SetText(fmt::format("x{0}", _comboCount));
  // A second Play drops the running sequence without its end callback, which would destroy the
  // object being replayed.
  _sequence.Kill();
  engine::CanvasGroup* group = _comboImagesCanvas;
  group->SetAlpha(0);
  auto fade = [group](float to, engine::Ease ease) {
    return engine::Tween::To<float>(engine::TweenTarget{group, "alpha"}, [group] { return group->GetAlpha(); },
                                    [group](float a) { group->SetAlpha(a); }, to, 0.3f)
        .SetEase(ease);
  };
  _sequence = engine::Tween::Sequence()
                  .Append(fade(1, engine::Ease::OutQuad))
                  .AppendInterval(0.5f)
                  .Append(fade(0, engine::Ease::InQuad))
                  .SetLink(*this)
                  .OnComplete([this] {
                    Complete();
                    engine::Engine::Current()->Destroy(gameObject());
                  });
}

void ComboEffect::Cancel() {
  if (_particle) _particle->Stop();
  _sequence.Complete();
}

// Kill rather than Complete: the end callback must not run again on an object already being
// destroyed.
void ComboEffect::OnDestroy() { _sequence.Kill(); }

}  // namespace zolt

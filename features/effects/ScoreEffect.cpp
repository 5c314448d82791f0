/*
 * Runs one popup as a coroutine: hide, wait out the delay, set text, colour and place, then hand
 * over to a tween sequence. Its completion disables the score text and sends the notice on which
 * ScoreEffectManager takes the popup back into its pool.
 */
#include "features/effects/ScoreEffect.h"

#include <string>

#include "engine/async/Awaiters.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace zolt {

namespace {
engine::TweenHandle Fade(engine::Graphic* g, float to, float seconds) {
  return engine::Tween::To<float>(engine::TweenTarget{g, "alpha"}, [g] { return g->alpha(); },
                                  [g](float a) { g->SetAlpha(a); }, to, seconds);
}
}  // namespace

engine::Task<> ScoreEffect::Play(int score, engine::Vec2 position, engine::Color color, int delayMs) {
  // Everything after the delay touches this component's members, so the coroutine is tied to its
  // lifetime.
  co_await engine::BindTo(LifetimeToken());
  _sequence.Kill();
  // Hidden before the wait, or a reused popup could show its old content during the delay.
  transform().SetLocalScale({0, 0, 1});
  scoreTM->SetAlpha(0);
  for (engine::Graphic* g : otherTexts) g->SetAlpha(0);
  // Frame-timed, so that the line clear shows first.
  if (delayMs > 0) co_await engine::Delay(delayMs);

  // The colour goes in with zero alpha, so the fade below starts from nothing.
  scoreTM->SetColor(color.WithAlpha(0));
  scoreTM->SetEnabled(true);
  scoreTM->SetText("+" + std::to_string(score));
  transform().SetLocalPosition({position.x, position.y, transform().localPosition().z});

  auto seq = engine::Tween::Sequence();
  seq.Append(engine::Tween::Scale(transform(), 1.0f, 0.3f)).Join(Fade(scoreTM, 1, 0.3f));
  for (engine::Graphic* g : otherTexts) seq.Join(Fade(g, 1, 0.3f));
  seq.AppendInterval(0.5f);
  seq.Append(engine::Tween::Scale(transform(), 1.5f, 0.3f)).Join(Fade(scoreTM, 0, 0.3f));
  for (engine::Graphic* g : otherTexts) seq.Join(Fade(g, 0, 0.3f));
  seq.SetLink(*this).OnComplete([this] {
    scoreTM->SetEnabled(false);
    _onPlayingDone.OnNext();
  });
  _sequence = seq;
}

void ScoreEffect::OnDestroy() { _sequence.Kill(); }

}  // namespace zolt

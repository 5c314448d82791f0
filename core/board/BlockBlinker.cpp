#include "core/board/BlockBlinker.h"

#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"

namespace zolt {

void BlockBlinker::Start() {
  BlockObject* block = gameObject().parent() ? gameObject().parent()->GetComponentInParent<BlockObject>() : nullptr;
  if (block)
    subscriptions_.Add(block->ReadyToClear().Subscribe([this](bool ready) {
      if (ready)
        TurnOn();
      else
        TurnOff();
    }));
  // A cleared block's shrinking look belongs to its removal animation: the glow goes
  // at once, so that its end (which resets the look's scale) cannot pop the block
  // back to full size mid-animation.
  if (block)
    subscriptions_.Add(block->OnRemoved().Subscribe([this](BlockObject::RemoveType) { gameObject().SetActive(false); }));
  _spriteRenderer->SetColor(engine::Color::White());
  if (_particleSystem)
    subscriptions_.Add(
        _blockRenderer->EffectColor().Subscribe([this](engine::Color c) { _particleSystem->startColor = c; }));
  // A block already previewing a clear keeps its glow.
  if (!block || !block->ReadyToClear().Value()) gameObject().SetActive(false);
}

void BlockBlinker::OnDisable() {
  _tween.Kill();
  _blockRendererTransform->SetLocalScale({1, 1, 1});
  _spriteRenderer->SetColor(_blockRenderer->EffectColor().Value().WithAlpha(0));
}

void BlockBlinker::OnDestroy() { _tween.Kill(); }

engine::TweenHandle BlockBlinker::FadeGlow(float to, float seconds) {
  engine::SpriteRenderer* s = _spriteRenderer;
  return engine::Tween::To<float>(engine::TweenTarget{s, "alpha"}, [s] { return s->color().a; },
                                  [s](float a) { s->SetColor(s->color().WithAlpha(a)); }, to, seconds)
      .SetLink(*this);
}

void BlockBlinker::TurnOn() {
  gameObject().SetActive(true);
  _tween.Kill();
  _spriteRenderer->SetColor(_spriteRenderer->color().WithAlpha(0));
  _tween = FadeGlow(_intensity, 0.3f).SetEase(engine::Ease::OutQuad);
}

void BlockBlinker::TurnOff() {
  _tween.Kill();
  // Already dark and hidden: nothing to fade.
  if (!gameObject().activeSelf()) return;
  _tween = FadeGlow(0, 0.3f).SetEase(engine::Ease::InQuad).OnComplete([this] { gameObject().SetActive(false); });
}

void BlockBlinker::BlinkOnce() {
  gameObject().SetActive(true);
  _spriteRenderer->SetColor(_spriteRenderer->color().WithAlpha(_intensity * 1.2f));
  _blockRendererTransform->SetLocalScale({0.9f, 0.9f, 1});
  _tween.Kill();
  _tween = engine::Tween::Sequence()
               .Append(FadeGlow(0, 0.7f))
               .Join(engine::Tween::Scale(*_blockRendererTransform, 1.0f, 0.35f).SetEase(engine::Ease::OutQuad))
               .SetLink(*this)
               .OnComplete([this] { gameObject().SetActive(false); });
}

}  // namespace zolt

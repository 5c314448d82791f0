/*
 * Runs one coin overlay from its appearance on a block until it may be pooled again. AppearOn
 * clears what the last use left behind, SetTimer then feeds in the countdown, and either Remove or
 * TimeUpDestroy ends it, both through the same _onRemoved signal.
 */
#include "features/coinblocks/CoinBlockObject.h"

#include <string>

#include "core/board/BlockObject.h"
#include "core/board/BlockRenderer.h"
#include "engine/render/WorldText.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

void CoinBlockObject::AppearOn(BlockObject& blockObject) {
  BlockRenderer* renderer = blockObject.GetBlockRenderer();
  transform().SetParent(renderer ? &renderer->BlockSpriteRendererTransform() : &blockObject.transform(), false);
  transform().SetLocalPosition({0, 0, 0});
  transform().SetLocalScale({0, 0, 1});
  transform().SetLocalRotationZ(0);
  // A pooled overlay starts over: its first number is written, not turned.
  _currentTimer = -1;
  // A turn left running from the last use would still fire its callback and write an old number
  // over the new one.
  _turnTween.Kill();
  _text->transform().SetLocalRotationZ(0);
  _blockRemovalSubscription = blockObject.OnReturnToManager().First().Subscribe([this](engine::Unit) { Remove(); });
  _scaleTween = engine::Tween::Scale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack).SetLink(*this);
}

void CoinBlockObject::SetTimer(int timer) {
  // After AppearOn, SetTimer(8) finds 8 < -1 false and writes the number at once. SetTimer(7) then
  // turns, and the text changes half way, at -180 degrees.
  if (timer < _currentTimer) {
    engine::Transform& t = _text->transform();
    _turnTween.Kill();
    t.SetLocalRotationZ(0);
    _turnTween = engine::Tween::Sequence();
    _turnTween.Append(engine::Tween::LocalRotateZ(t, -180, 0.2f).SetEase(engine::Ease::InQuad))
        .AppendCallback([this, timer] { _text->SetText(std::to_string(timer)); })
        .Append(engine::Tween::LocalRotateZ(t, -360, 0.2f).SetEase(engine::Ease::OutQuad));
    _turnTween.SetLink(*this);
  } else {
    _text->SetText(std::to_string(timer));
  }
  _warningParticle->SetActive(timer < 2);
  _currentTimer = timer;
}

bool CoinBlockObject::WarningShown() const { return _warningParticle->activeSelf(); }

void CoinBlockObject::Remove() {
  _blockRemovalSubscription.Dispose();
  _onRemoved.OnNext(engine::Unit{});
}

void CoinBlockObject::TimeUpDestroy() {
  // While the overlay shrinks for 0.5 seconds, its block may go back to the pool; a live
  // subscription would then report done early through Remove.
  _blockRemovalSubscription.Dispose();
  _scaleTween = engine::Tween::Scale(transform(), 0.0f, 0.5f)
                    .SetEase(engine::Ease::OutQuad)
                    .SetLink(*this)
                    .OnComplete([this] { _onRemoved.OnNext(engine::Unit{}); });
}

}  // namespace zolt

/*
 * Plays a jump as a two-step tween of the dot's local height.
 */
#include "home/screen/widgets/JumpingDot.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace zolt {

void JumpingDot::Jump() {
  _tween.Kill();
  _tween = engine::Tween::Sequence();
  // Both targets are absolute local heights, so a jump restarted at 20 still rises to 30 and lands
  // at 0.
  _tween.Append(engine::Tween::LocalMoveY(transform(), kHeight, kHalfSeconds).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::LocalMoveY(transform(), 0, kHalfSeconds).SetEase(engine::Ease::InQuad))
      .SetLink(gameObject());
}

void JumpingDot::OnDestroy() { _tween.Kill(); }

}  // namespace zolt

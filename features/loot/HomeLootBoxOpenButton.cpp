/*
 * Switches a button between an emphasized and a plain look through three tween handles its methods
 * share. Emphasizing grows the rendering to 1.35, and the end of that tween starts the endless
 * beat, while the box image shakes in a loop of its own. Unemphasizing kills all three before it
 * scales back to 1, so no loop works against the return.
 */
#include "features/loot/HomeLootBoxOpenButton.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

namespace zolt {

namespace {
constexpr float kEmphasizedScale = 1.35f;
constexpr float kBeatScale = 1.5f;
constexpr float kBeatStep = 0.3f;
constexpr float kPause = 1.0f;
}  // namespace

void HomeLootBoxOpenButton::Emphasize(bool on) {
  if (on)
    EmphasizeThis();
  else
    UnemphasizeThis();
}

void HomeLootBoxOpenButton::EmphasizeThis() {
  _emphasized = true;
  _scaleTween.Kill();
  if (_rendering)
    _scaleTween = engine::Tween::Scale(*_rendering, kEmphasizedScale, 0.5f)
                      .SetEase(engine::Ease::OutBack)
                      .OnComplete([this] { PlayRendererBeat(); })
                      .SetLink(*this);
  if (_particleSystem) {
    _particleSystem->gameObject().SetActive(true);
    _particleSystem->Play();
  }
  ShakeBox();
}

void HomeLootBoxOpenButton::PlayRendererBeat() {
  _rendererBeat.Kill();
  if (!_rendering) return;
  engine::SequenceHandle beat = engine::Tween::Sequence();
  // Each step joins the sequence as soon as it is made: a loose scale tween would
  // stop the one before it.
  const float steps[] = {kBeatScale, kEmphasizedScale, kBeatScale, kEmphasizedScale};
  // Even steps grow to 1.5 and odd ones fall back to 1.35. Four steps of 0.3 plus the pause of 1.0
  // make a cycle of 2.2. The last step ends at the scale the first one starts from, so the restart
  // shows no jump.
  for (int i = 0; i < 4; ++i)
    beat.Append(engine::Tween::Scale(*_rendering, steps[i], kBeatStep)
                    .SetEase(i % 2 == 0 ? engine::Ease::OutQuad : engine::Ease::InQuad));
  beat.AppendInterval(kPause).SetLoops(-1, engine::LoopType::Restart).SetLink(*this);
  _rendererBeat = beat;
}

void HomeLootBoxOpenButton::ShakeBox() {
  _boxShake.Kill();
  if (!_boxImageTransform) return;
  engine::SequenceHandle shake = engine::Tween::Sequence();
  shake.Append(engine::Tween::ShakeRotationZ(*_boxImageTransform, 0.5f, 10.0f, 15, 90.0f, false));
  shake.AppendInterval(kPause).SetLoops(-1, engine::LoopType::Restart).SetLink(*this);
  _boxShake = shake;
}

void HomeLootBoxOpenButton::UnemphasizeThis() {
  _emphasized = false;
  // A growth still under way would otherwise complete later and start the beat on a plain button.
  _scaleTween.Kill();
  _rendererBeat.Kill();
  _boxShake.Kill();
  // A shake cut off midway can leave the box tilted, so its rotation goes back to 0.
  if (_boxImageTransform) _boxImageTransform->SetLocalRotationZ(0);
  if (_rendering)
    _scaleTween = engine::Tween::Scale(*_rendering, 1.0f, 0.5f).SetEase(engine::Ease::InBack).SetLink(*this);
  if (_particleSystem) {
    _particleSystem->gameObject().SetActive(false);
    _particleSystem->Stop();
  }
}

}  // namespace zolt

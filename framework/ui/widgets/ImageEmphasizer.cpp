#include "engine/scene/GameObject.h"
#include "framework/ui/widgets/ImageEmphasizer.h"

#include "engine/core/Random.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

void ImageEmphasizer::Reset() {
  transform().SetLocalScale({1, 1, 1});
  transform().SetLocalRotationZ(0);
}

void ImageEmphasizer::OnEnable() {
  Reset();
  const float part = 0.2f / _speed;
  engine::SequenceHandle seq = engine::Tween::Sequence();
  if (_rotation)
    seq.Insert(0, engine::Tween::ShakeRotationZ(transform(), 1.6f / _speed, _shakeStrength, 7, 30, false));
  if (_scale) {
    struct Step {
      float to;
      engine::Ease ease;
    };
    static constexpr Step kSteps[] = {{1.1f, engine::Ease::OutQuad},  {0.9f, engine::Ease::InQuad},
                                      {1.06f, engine::Ease::OutQuad}, {0.94f, engine::Ease::InQuad},
                                      {1.03f, engine::Ease::OutQuad}, {0.97f, engine::Ease::InQuad},
                                      {1.02f, engine::Ease::OutQuad}, {1.0f, engine::Ease::InQuad}};
    // Each is added as soon as it is made: a loose tween of the scale would stop the previous one.
    for (int i = 0; i < 8; ++i)
      seq.Insert(part * static_cast<float>(i),
                 engine::Tween::Scale(transform(), kSteps[i].to, part).SetEase(kSteps[i].ease));
  }
  seq.AppendInterval(_interval);
  // Each emphasis follows the previous one directly; only the first waits a random moment.
  seq.SetLoops(-1, engine::LoopType::Restart).SetDelay(engine::Random::Global().Range(0.0f, 1.0f)).SetLink(*this);
  _tween = seq;
}

void ImageEmphasizer::OnDisable() {
  _tween.Kill();
  Reset();
}

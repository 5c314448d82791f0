/*
 * Moves a hand picture along a drag with a repeating sequence and a separate fade-out. Play kills
 * both and starts afresh, and the sequence calls it again on completion, which makes the loop.
 * World points are converted at the start of each round, so a moved camera shows from the next
 * round on.
 */
#include "features/tutorial/TutorialFinger.h"

#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace zolt {

TutorialFinger::~TutorialFinger() {
  _sequence.Kill();
  _fade.Kill();
}

void TutorialFinger::Start() {
  // Play may come before Start; the check keeps a hand already in motion from being hidden.
  if (!_sequence.IsActive()) fingerImage->SetEnabled(false);
}

float TutorialFinger::Alpha() const { return fingerImage->alpha(); }

void TutorialFinger::SetAlpha(float a) {
  fingerImage->SetAlpha(a);
}

engine::Vec3 TutorialFinger::ToCanvas(engine::Vec3 world) const {
  const engine::Vec3 v = _camera->WorldToViewportPoint(world);
  // A viewport point of (0.5, 0.5) becomes half the canvas width and height.
  return {v.x * engine::kCanvasWidth, v.y * engine::kCanvasHeight, 0};
}

bool TutorialFinger::Shown() const { return fingerImage->enabled() && Alpha() > 0; }

void TutorialFinger::Play(engine::Vec3 source, engine::Vec3 destination) {
  engine::Transform& t = transform();
  const float z = t.parent() ? t.parent()->position().z : 0;
  source.z = destination.z = z;
  _sequence.Kill();
  // A fade left over from Stop would otherwise complete later, disable the image and kill the new
  // sequence.
  _fade.Kill();
  const engine::Vec3 from = ToCanvas(source), to = ToCanvas(destination);
  t.SetPosition(ToCanvas(source + engine::Vec3{0.2f, -0.6f, 0}));
  fingerImage->SetEnabled(true);
  fingerImage->SetColor({1, 1, 1, 0});
  auto fade = [this](float to, float seconds) {
    // Untargeted: the sequence's two fades must not stop each other.
    return engine::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, to, seconds);
  };
  _sequence = engine::Tween::Sequence();
  // Join runs the fade-in alongside the first move, so it adds no time: 0.4 + 0.2 + 1.0 + 0.2 +
  // 0.3 gives 2.1, the sum in kLoopSeconds, which has to change with these values.
  _sequence.Append(engine::Tween::Move(t, from, 0.4f).SetEase(engine::Ease::InBack))
      .Join(fade(1, 0.3f))
      .AppendInterval(0.2f)
      .Append(engine::Tween::Move(t, to, 1.0f).SetEase(engine::Ease::InOutQuad))
      .AppendInterval(0.2f)
      .Append(fade(0, 0.3f))
      .SetLink(*this)
      .OnComplete([this, source, destination] { Play(source, destination); });
}

void TutorialFinger::Stop() {
  _fade.Kill();
  _fade = engine::Tween::To([this] { return Alpha(); }, [this](float a) { SetAlpha(a); }, 0.0f, 0.3f)
              .SetLink(*this)
              .OnComplete([this] {
                fingerImage->SetEnabled(false);
                _sequence.Kill();
              });
  // The drag itself pauses where it is while the hand fades.
  _sequence.Pause();
}

}  // namespace zolt

/*
 * Switches a star on or off by activating its object, either at once or with a tween and
 * particles. Missing parts are skipped.
 */
#include "home/dailyquest/QuestMarker.h"

#include "engine/anim/ParticleSystem.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

QuestMarker::QuestMarker(engine::RectTransform* star, engine::ParticleSystem* particle)
    : _star(star), _particle(particle) {}

void QuestMarker::Initialize(bool on) {
  if (engine::RectTransform* star = _star.get()) {
    // A pop-in cut short could have left the star at a smaller scale.
    star->transform().SetLocalScale({1, 1, 1});
    star->gameObject().SetActive(on);
  }
}

void QuestMarker::TurnOn() {
  engine::RectTransform* star = _star.get();
  if (!star) return;
  // Shrunk before it is activated, so the star does not flash at full size.
  star->transform().SetLocalScale({0, 0, 0});
  star->gameObject().SetActive(true);
  if (engine::ParticleSystem* p = _particle.get()) p->Play();
  engine::Tween::Scale(star->transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
}

void QuestMarker::TurnOff() {
  if (engine::RectTransform* star = _star.get()) star->gameObject().SetActive(false);
}

bool QuestMarker::StarShown() const {
  const engine::RectTransform* star = _star.get();
  // Reads the star's own flag, so it counts as shown even under an inactive parent.
  return star && star->gameObject().activeSelf();
}

}  // namespace zolt

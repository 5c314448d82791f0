/*
 * Keeps one stage as the shared instance and switches it on and off around the skin being shown.
 * Turning on makes the object active and then publishes the skin; turning off only starts a
 * scaled-time delay, which a new turn-on cancels. A stage turned on before it wakes stays visible.
 */
#include "skins/preview/SkinPreview.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"

namespace zolt {

namespace {
SkinPreview* gInstance = nullptr;
}

SkinPreview* SkinPreview::Instance() { return gInstance; }

void SkinPreview::Awake() {
  if (gInstance && gInstance != this) {
    // One stage per app: a second one removes itself.
    _duplicate = true;
    if (engine::Engine* e = engine::Engine::Current()) e->Destroy(gameObject());
  } else {
    gInstance = this;
  }
  if (_duplicate || !_turnedOn) gameObject().SetActive(false);
}

void SkinPreview::OnDestroy() {
  CancelTurnOff();
  if (!_duplicate && gInstance == this) gInstance = nullptr;
}

void SkinPreview::TurnOn(std::shared_ptr<IntegratedSkin> skin) {
  _turnedOn = true;
  // A pending timer means the object hasn't been hidden yet, so dropping the timer is enough.
  if (_turnOffTimer)
    CancelTurnOff();
  else
    gameObject().SetActive(true);
  previewingSkin.SetValue(std::move(skin));
}

void SkinPreview::TurnOff() {
  engine::Engine* e = engine::Engine::Current();
  if (!e) return;
  // Repeated calls restart the delay: a second one 300 ms after the first moves the hiding to 800
  // ms.
  CancelTurnOff();
  auto alive = LifetimeToken();
  _turnOffTimer = e->GetScheduler().After(
      int64_t{kTurnOffDelayMs} * 1000, engine::TimeKind::Scaled,
      [this, alive](bool canceled) {
        if (canceled || alive.IsCancellationRequested()) return;
        _turnOffTimer.reset();
        gameObject().SetActive(false);
      },
      alive);
}

void SkinPreview::CancelTurnOff() {
  if (!_turnOffTimer) return;
  if (engine::Engine* e = engine::Engine::Current()) e->GetScheduler().Cancel(*_turnOffTimer);
  _turnOffTimer.reset();
}

}  // namespace zolt

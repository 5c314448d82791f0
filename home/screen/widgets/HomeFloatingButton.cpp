/*
 * Keeps a button hidden until the footer is unlocked, then pops it in after the interrupt pass
 * ends. The component removes itself once its work is done.
 */
#include "home/screen/widgets/HomeFloatingButton.h"

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace zolt {

void HomeFloatingButton::Start() {
  // Already unlocked: the button stays as it is and nothing is watched.
  if (_inGameConfig.FooterPanelUnlocked()) {
    RemoveSelf();
    return;
  }
  gameObject().SetActive(false);
  _configUpdated = _inGameConfig.OnUpdated.Subscribe([this] { OnConfigUpdated(); });
}

void HomeFloatingButton::OnConfigUpdated() {
  if (!_inGameConfig.FooterPanelUnlocked()) return;
  // Dropped at once, so further config updates cannot subscribe to the pass again.
  _configUpdated.Dispose();
  // The unlock plays inside a pass of the home queue; the button waits for its end.
  _passDone = _interruptingDone.Subscribe([this] { Show(); });
}

void HomeFloatingButton::Show() {
  _passDone.Dispose();
  engine::GameObject& go = gameObject();
  go.transform().SetLocalScale({0, 0, 0});
  go.SetActive(true);
  // Linked to the object, since this component is destroyed on the next line.
  engine::Tween::Scale(go.transform(), 1.0f, kPopInSeconds).SetEase(engine::Ease::OutBack).SetLink(go);
  RemoveSelf();
}

void HomeFloatingButton::RemoveSelf() {
  if (auto* e = engine::Engine::Current()) e->Destroy(*this);
}

}  // namespace zolt

/*
 * Drives a badge from its subscription to one mark id: each value received starts a scale tween,
 * and changing the id drops the old subscription before following the new one.
 */
#include "framework/ui/widgets/UIMark.h"

#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "framework/dirtymark/DirtyMarkManager.h"

void UIMark::Start() { Follow(); }

void UIMark::SetNewDirtyMarkId(std::string newId) {
  _dirtyMarkSubscription.Dispose();
  _dirtyMarkId = std::move(newId);
  Follow();
}

void UIMark::Follow() {
  _dirtyMarkSubscription.Dispose();
  gameObject().SetActive(false);
  // The mark tells its current value at once.
  _dirtyMarkSubscription = Korvi::DirtyMarkManager::GetDirtyMark(_dirtyMarkId).Subscribe([this](bool dirty) {
    OnMark(dirty);
  });
}

void UIMark::OnMark(bool dirty) {
  // A shrink still running would switch the object off when it completes, even if the mark had
  // been set again meanwhile.
  _tween.Kill();
  if (dirty) {
    gameObject().SetActive(true);
    transform().SetLocalScale({0, 0, 0});
    _tween = engine::Tween::Scale(transform(), 1.0f, 0.3f).SetEase(engine::Ease::OutBack);
  } else {
    engine::GameObject* go = &gameObject();
    _tween = engine::Tween::Scale(transform(), 0.0f, 0.3f).SetEase(engine::Ease::InBack).OnComplete([go] {
      go->SetActive(false);
    });
  }
}

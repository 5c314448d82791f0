/*
 * Keeps one registered popup manager and turns popups into awaitable tasks that yield an answer
 * bag. A content window is awaited directly and then left to a timer that destroys it. A popup
 * opened by id goes through the layer, and its wait ends when either its close event or its
 * destruction completes a shared source. SetParts supplies the layer; until then a show by id
 * gives null.
 */
#include "engine/scene/GameObject.h"
#include "framework/ui/popup/PopupManager.h"

#include "engine/async/CompletionSource.h"
#include "engine/core/Engine.h"

namespace {
PopupManager* gInstance = nullptr;
}

PopupManager* PopupManager::Instance() { return gInstance; }

void PopupManager::Awake() {
  if (gInstance && gInstance != this) {
    engine::Engine::Current()->Destroy(gameObject());
    return;
  }
  gInstance = this;
}

void PopupManager::OnDestroy() {
  // A duplicate destroyed by Awake also ends here and must not clear the first one's registration.
  if (gInstance == this) gInstance = nullptr;
}

void PopupManager::SetParts(engine::RectTransform* popupParent, PopupLayer* popupLayer) {
  _popupParent.Reset(popupParent);
  _popupLayer.Reset(popupLayer);
}

engine::Task<UIPropertiesPtr> PopupManager::Show(Popup& popup) {
  engine::ComponentRef<Popup> ref(&popup);
  if (_popupParent) engine::RectTransform::Ensure(popup.gameObject()).SetParent(_popupParent.get(), false);
  UIPropertiesPtr result = co_await popup.Show();
  // The answer is returned without waiting for this timer; ref covers a window already gone when
  // it fires.
  engine::Engine::Current()->GetScheduler().After(
      3'000'000, engine::TimeKind::Scaled,
      [ref](bool canceled) {
        if (canceled) return;
        if (Popup* p = ref.get()) engine::Engine::Current()->Destroy(p->gameObject());
      },
      LifetimeToken());
  co_return result;
}

engine::Task<UIPropertiesPtr> PopupManager::Show(std::string popupId, UIPropertiesPtr uiProperties) {
  PopupLayer* layer = _popupLayer.get();
  UIPopup* popup = layer ? layer->Show(popupId, std::move(uiProperties)) : nullptr;
  if (!popup) co_return nullptr;
  engine::ComponentRef<UIPopup> ref(popup);
  engine::CompletionSource<> closed;
  engine::Subscription onClose = popup->OnClose.Subscribe([closed]() mutable { closed.TrySetResult(); });
  // A popup destroyed while open (its scene unloaded) ends the wait with no result.
  int destroyId = popup->AddDestroyCallback([closed]() mutable { closed.TrySetResult(); });
  co_await closed;
  onClose.Dispose();
  UIPopup* p = ref.get();
  if (!p) co_return nullptr;
  // Instances are reused, so a callback left on would pile up with each show.
  p->RemoveDestroyCallback(destroyId);
  co_return p->Result();
}

engine::Task<UIPropertiesPtr> PopupManager::ShowMessage(UIPropertiesPtr uiProperties) {
  return Show("message", std::move(uiProperties));
}

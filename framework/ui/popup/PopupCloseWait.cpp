/*
 * Turns a popup's close event into an awaitable task. Only a close after the call counts, so call
 * it while the popup is open.
 */
#include "framework/ui/popup/PopupCloseWait.h"

#include "engine/async/CompletionSource.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "framework/ui/popup/UIPopup.h"

engine::Task<> WaitForPopupClose(UIPopup& popup, engine::Component& owner) {
  engine::CompletionSource<> closed;
  engine::Subscription onClose = popup.OnClose.Subscribe([closed]() mutable { closed.TrySetResult(); });
  const int ownerGone = owner.AddDestroyCallback([closed]() mutable { closed.TrySetCanceled(); });
  const int popupGone = popup.AddDestroyCallback([closed]() mutable { closed.TrySetCanceled(); });
  // Taken before the wait, because either object may be gone when it ends and a plain reference
  // can't be checked then.
  engine::ComponentRef<engine::Component> ownerRef(&owner);
  engine::ComponentRef<UIPopup> popupRef(&popup);
  co_await closed;
  if (engine::Component* o = ownerRef.get()) o->RemoveDestroyCallback(ownerGone);
  if (UIPopup* p = popupRef.get()) p->RemoveDestroyCallback(popupGone);
}

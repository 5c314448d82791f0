#include "home/theme/ThemeTutorialInCollection.h"

#include <memory>

#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/settings/SettingsStore.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/economy/items/IInventory.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/PopupLayer.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "shell_base/analytics/UserActivityEventLogger.h"
#include "skins/collection/CollectionItem.h"
#include "skins/collection/CollectionPage.h"
#include "skins/collection/CollectionTab.h"
#include "skin_model/model/IntegratedSkin.h"
#include "skin_model/model/ItemLockManager.h"
#include "skins/preview/SkinPreviewPopup.h"
#include "framework/ui/popup/PopupCloseWait.h"

namespace zolt {

namespace {
void Log(int subId) { UserActivityEventLogger::LogActivity(UserActivityActionId::TUTORIAL_COLLECTION, subId); }
}  // namespace

bool ThemeTutorialInCollection::ShouldInterrupt() { return engine::Settings::GetInt(KEY, 0) == 0; }

void ThemeTutorialInCollection::Point(engine::GameObject& target) {
  if (_p.fingerPointer) _p.fingerPointer->StartPointing(target.transform());
  if (_p.darkScreen) _p.darkScreen->PinLight(engine::RectTransform::Ensure(target));
}

void ThemeTutorialInCollection::StopPointing() {
  if (_p.fingerPointer) _p.fingerPointer->StopPointing();
  if (_p.darkScreen) _p.darkScreen->TurnOff();
}

void ThemeTutorialInCollection::Finish() { engine::Settings::SetInt(KEY, 1); }

engine::Task<> ThemeTutorialInCollection::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  _step = 0;

  // 1. The help popup, to its close.
  if (UIPopup* help = _p.uiFrame ? _p.uiFrame->ShowPopup(_p.helpPopupId) : nullptr) {
    co_await WaitForPopupClose(*help, *this);
  }
  Log(2);
  _step = 1;

  // 2. The tour's skin in the collection, to its tap (which opens the preview).
  CollectionItem* cell = _p.normalPage && _p.woodSkin ? _p.normalPage->GetCollectionItem(_p.woodSkin.get()) : nullptr;
  if (cell && _p.tab) _p.tab->ShowPageWithItem(_p.woodSkin.get());
  // A cell that cannot be seen cannot be tapped, and the dimmer would leave the
  // player nothing else to press.
  if (!cell || !cell->gameObject().activeInHierarchy()) {
    engine::Log::Warning("ThemeTutorialInCollection :: the tour's skin has no cell in view; the tour ends");
    Finish();
    co_return;
  }
  Point(cell->gameObject());
  {
    engine::CompletionSource<> tapped;
    engine::Subscription onClick = cell->OnClicked.Subscribe([tapped]() mutable { tapped.TrySetResult(); });
    const int ended = AddDestroyCallback([tapped]() mutable { tapped.TrySetCanceled(); });
    co_await tapped;
    RemoveDestroyCallback(ended);
    onClick.Dispose();
  }
  Log(3);
  StopPointing();
  _step = 2;

  // 3. Nothing to buy when the skin is owned already.
  if (_p.inventory && _p.inventory->GetStock(*_p.woodSkin) > 0) {
    Finish();
    co_return;
  }

  // 4. The preview's purchase button, to its tap. A preview that is not there, or a
  // skin still locked by rank (no purchase button), ends the tour instead of
  // waiting for a tap that cannot come under the dimmer.
  co_await engine::Delay(500);
  UIPopup* top = _p.popupLayer && _p.popupLayer->OpenCount() > 0 ? &_p.popupLayer->GetTopPopup() : nullptr;
  engine::GameObject* purchase = top && top->Id() == SkinPreviewPopup::kId ? top->Find("purchase_button") : nullptr;
  engine::Button* button = purchase ? purchase->GetComponent<engine::Button>() : nullptr;
  const bool locked = _p.itemLockManager && _p.itemLockManager->IsItemLocked(_p.woodSkin->Id());
  if (!button || locked || !purchase->activeInHierarchy()) {
    Finish();
    co_return;
  }
  Point(*purchase);
  // Shared: the listener may outlive a tour cancelled in its wait.
  auto tapped = std::make_shared<bool>(false);
  {
    engine::CompletionSource<> done;
    const int listener = button->onClick.AddListener([done, tapped]() mutable {
      *tapped = true;
      done.TrySetResult();
    });
    // Closing the preview some other way ends the wait too.
    engine::Subscription onClose = top->OnClose.Subscribe([done]() mutable { done.TrySetResult(); });
    engine::ComponentRef<engine::Button> ref(button);
    // A tour that ends with its screen stops waiting instead of holding the wait.
    const int ended = AddDestroyCallback([done]() mutable { done.TrySetCanceled(); });
    co_await done;
    RemoveDestroyCallback(ended);
    onClose.Dispose();
    if (engine::Button* b = ref.get()) b->onClick.RemoveListener(listener);
  }
  StopPointing();
  // Only the tap the tour asked for is reported; a preview closed otherwise ends
  // the tour one step short.
  if (*tapped) {
    Log(4);
    _step = 3;
  }
  Finish();
}

}  // namespace zolt

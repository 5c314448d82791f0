#include "home/screen/OncePopupInterrupter.h"

#include "engine/async/Awaiters.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"
#include "engine/reactive/Subscription.h"
#include "engine/settings/SettingsStore.h"
#include "framework/time/VersionManager.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/popup/UIPopup.h"
#include "framework/ui/popup/PopupCloseWait.h"

namespace zolt {

bool OncePopupInterrupter::Shown() const { return engine::Settings::GetInt(Key(), 0) != 0; }

engine::Task<> OncePopupInterrupter::Interrupt() {
  co_await engine::BindTo(LifetimeToken());  // ends with the screen
  UIPopup* popup = _uiFrame ? _uiFrame->ShowPopup(_popupId) : nullptr;
  if (!popup) {
    // Nothing was shown, so nothing is remembered; the queue goes on.
    engine::Log::Error("{0} :: popup \"{1}\" could not be shown", gameObject().name(), _popupId);
    co_return;
  }
  co_await WaitForPopupClose(*popup, *this);
  engine::Settings::SetInt(Key(), 1);
}

bool UpdateNoticeInterrupter::ShouldInterrupt() {
  // Before the launch's version check nothing can have crossed.
  if (!Korvi::VersionManager::CurrentVersion()) return false;
  return Korvi::VersionManager::CheckVersionPassed(_targetVersion) && !Shown();
}

}  // namespace zolt

/*
 * Waits for the footer to unlock during this run, then holds the screen until the collection
 * button's toggle changes. Start subscribes to the config, whose update raises the flag that asks
 * for the interruption, and Interrupt lowers the flag when it gives up or finishes.
 */
#include "home/theme/ThemeTutorial.h"

#include "core/records/InGameConfig.h"
#include "engine/async/CompletionSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "framework/ui/frame/UIFrame.h"
#include "framework/ui/frame/UIPanel.h"
#include "framework/ui/widgets/DarkScreen.h"
#include "framework/ui/widgets/FingerPointer.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

void ThemeTutorial::Start() {
  InGameConfig* config = _p.inGameConfig;
  // A footer already open at the start never raises the flag, so the tour is skipped in that run.
  if (!config || config->FooterPanelUnlocked()) return;
  _configUpdated = config->OnUpdated.Subscribe([this, config] {
    if (!config->FooterPanelUnlocked()) return;
    _shouldInterrupt = true;
    // One unlock is enough: a later config update must not raise the flag again once Interrupt has
    // lowered it.
    _configUpdated.Dispose();
  });
}

engine::Task<> ThemeTutorial::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  UIFrame* frame = _p.uiFrame;
  UIPanel* footer = frame ? frame->GetPanel("footer") : nullptr;
  engine::GameObject* button = footer ? footer->Find("collection_button") : nullptr;
  engine::Toggle* toggle = button ? button->GetComponent<engine::Toggle>() : nullptr;
  // Without a button to touch the tour would hold the screen for good.
  if (!toggle || !button->activeInHierarchy()) {
    _shouldInterrupt = false;
    co_return;
  }
  if (_p.fingerPointer) _p.fingerPointer->StartPointing(button->transform());
  if (_p.darkScreen) _p.darkScreen->PinLight(engine::RectTransform::Ensure(*button));
  engine::CompletionSource<> touched;
  const int listener = toggle->onValueChanged.AddListener([touched](bool) mutable { touched.TrySetResult(); });
  // The toggle may be destroyed during the wait, so the listener is removed through this reference
  // and not through the raw pointer.
  engine::ComponentRef<engine::Toggle> ref(toggle);
  // The wait holds the source itself: a tour that goes first must end it.
  const int gone = AddDestroyCallback([touched]() mutable { touched.TrySetCanceled(); });
  co_await touched;
  RemoveDestroyCallback(gone);
  if (engine::Toggle* t = ref.get()) t->onValueChanged.RemoveListener(listener);
  if (_p.fingerPointer) _p.fingerPointer->StopPointing();
  if (_p.darkScreen) _p.darkScreen->TurnOff();
  UserActivityEventLogger::LogActivity(UserActivityActionId::TUTORIAL_COLLECTION, 1);
  _shouldInterrupt = false;
}

}  // namespace zolt

/*
 * Manager events raise a flag that ShouldInterrupt reports, and Interrupt lowers it, blocks
 * touches, waits briefly and then awaits the quest widget's fetch. Widget and frame are held
 * weakly, while the manager is a plain pointer and must outlive this component.
 */
#include "home/dailyquest/UpdateDailyQuestUI.h"

#include <exception>

#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "framework/ui/frame/UIFrame.h"
#include "home/dailyquest/DailyQuestManager.h"
#include "home/dailyquest/DailyQuestUI.h"

namespace zolt {

UpdateDailyQuestUI::UpdateDailyQuestUI(UIFrame& uiFrame, DailyQuestManager& dailyQuestManager,
                                       DailyQuestUI& dailyQuestUI)
    : _uiFrame(&uiFrame), _dailyQuestManager(&dailyQuestManager), _dailyQuestUI(&dailyQuestUI) {}

void UpdateDailyQuestUI::Start() {
  _progressed = _dailyQuestManager->OnDailyQuestProgressed.Subscribe([this] { _shouldInterrupt = true; });
  _dayPassed = _dailyQuestManager->OnNewDailyQuestDayPassed.Subscribe([this] {
    // With the home in view the widget swaps the quest by itself.
    UIFrame* frame = _uiFrame.get();
    if (!frame || !frame->gameObject().activeInHierarchy() || !frame->IsCurrentScreen(DailyQuestUI::kHomeScreen))
      _shouldInterrupt = true;
  });
}

void UpdateDailyQuestUI::SetRaycastersEnabled(bool on) {
  for (auto& ref : _raycastersToDisable)
    if (engine::CanvasGroup* group = ref.get()) group->blocksRaycasts = on;
}

engine::Task<> UpdateDailyQuestUI::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  SetRaycastersEnabled(false);
  // Lowered before the waiting starts, so progress reported during the catch-up raises it again
  // and is kept for the next opening.
  _shouldInterrupt = false;
  co_await engine::Delay(kWaitMs);
  try {
    if (DailyQuestUI* ui = _dailyQuestUI.get()) {
      // The quest is read after the delay, so a change during that time is included.
      engine::Task<> fetch = ui->FetchDailyQuest(_dailyQuestManager->CurrentDailyQuest());
      co_await fetch;
    }
  } catch (const engine::TaskCanceled&) {
    // Comes before both exits below, because neither reaches the last line of the method.
    SetRaycastersEnabled(true);
    // This step's own end stops it; a widget that went away only ends its catch-up.
    if (LifetimeToken().IsCancellationRequested()) throw;
    engine::Log::Error("Daily Quest Exception :: the quest widget went away");
    co_return;
  } catch (const std::exception& e) {
    // Other failures are logged and not passed on, so the interrupter still finishes and touches
    // come back.
    engine::Log::Error(std::string("Daily Quest Exception :: ") + e.what());
  }
  SetRaycastersEnabled(true);
}

}  // namespace zolt

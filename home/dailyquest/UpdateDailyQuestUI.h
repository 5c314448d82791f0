#pragma once
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/ui/ComponentRef.h"
#include "home/screen/UIScreenInterrupter.h"

class UIFrame;
namespace engine {
class CanvasGroup;
}

namespace zolt {

class DailyQuestManager;
class DailyQuestUI;

// A home interrupter: after games (or a new quest day that began away from home)
// the next opening of the home lets the quest widget catch up, with the home's
// touches blocked meanwhile.
class UpdateDailyQuestUI : public UIScreenInterrupter {
 public:
  static constexpr int kWaitMs = 500;

  UpdateDailyQuestUI(UIFrame& uiFrame, DailyQuestManager& dailyQuestManager, DailyQuestUI& dailyQuestUI);

  // Its touches are blocked while the widget catches up.
  void AddRaycasterToDisable(engine::CanvasGroup& group) { _raycastersToDisable.emplace_back(&group); }

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  engine::Task<> Interrupt() override;

 protected:
  void Start() override;

 private:
  void SetRaycastersEnabled(bool on);

  engine::ComponentRef<UIFrame> _uiFrame;
  DailyQuestManager* _dailyQuestManager;
  engine::ComponentRef<DailyQuestUI> _dailyQuestUI;
  std::vector<engine::ComponentRef<engine::CanvasGroup>> _raycastersToDisable;
  engine::Subscription _progressed, _dayPassed;
  bool _shouldInterrupt = false;
};

}  // namespace zolt

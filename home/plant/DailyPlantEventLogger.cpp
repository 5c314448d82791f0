/*
 * Turns events of the plant screen and its buttons into activity log entries. Start hooks up
 * whichever of the three sources exist, and OnDestroy releases those hooks. Opening and closing
 * are logged with 0, while taps ask GrowthSubId for the level at that moment.
 */
#include "home/plant/DailyPlantEventLogger.h"

#include "home/plant/DailyPlantScreen.h"
#include "home/plant/Plant.h"
#include "home/plant/PlantController.h"
#include "home/plant/WaterPlantButton.h"
#include "shell_base/analytics/UserActivityEventLogger.h"

namespace zolt {

using Id = UserActivityActionId;

DailyPlantEventLogger::DailyPlantEventLogger(DailyPlantScreen* dailyPlantScreen, WaterPlantButton* waterButton,
                                             engine::Button* snailButton)
    : _dailyPlantScreen(dailyPlantScreen), _waterButton(waterButton), _snailButton(snailButton) {}

void DailyPlantEventLogger::Start() {
  if (DailyPlantScreen* screen = _dailyPlantScreen.get()) {
    _open = screen->SubscribeOnOpen([] { UserActivityEventLogger::LogActivity(Id::OPEN_PLANT, 0); });
    _close = screen->OnClose.Subscribe([] { UserActivityEventLogger::LogActivity(Id::CLOSE_PLANT, 0); });
  }
  if (WaterPlantButton* water = _waterButton.get()) {
    _water = water->OnClickWater.Subscribe([this] { UserActivityEventLogger::LogActivity(Id::CLICK_WATER, GrowthSubId()); });
    // Reviving is logged when the recovering state is entered, not on the click itself.
    _recovering = water->OnEnterRecoveringState.Subscribe(
        [this] { UserActivityEventLogger::LogActivity(Id::CLICK_REVIVE, GrowthSubId()); });
  }
  if (engine::Button* snail = _snailButton.get())
    _snailListener =
        snail->onClick.AddListener([this] { UserActivityEventLogger::LogActivity(Id::CLICK_SNAIL, GrowthSubId()); });
}

void DailyPlantEventLogger::OnDestroy() {
  // The water, recovering and snail handlers capture this, so none of them may fire after the
  // logger is gone.
  _open.Dispose();
  _close.Dispose();
  _water.Dispose();
  _recovering.Dispose();
  if (engine::Button* snail = _snailButton.get()) snail->onClick.RemoveListener(_snailListener);
}

int DailyPlantEventLogger::GrowthSubId() const {
  // Read when the tap arrives: the level the player saw.
  DailyPlantScreen* screen = _dailyPlantScreen.get();
  PlantController* controller = screen ? screen->GetPlantController() : nullptr;
  Plant* plant = controller ? controller->CurrentPlant() : nullptr;
  // Level 0 is logged as 1 and level 3 as 4. With no screen, controller or plant the result is
  // also 1, so a tap never carries the 0 used for opening and closing.
  return (plant ? plant->GrowthLevel : 0) + 1;
}

}  // namespace zolt

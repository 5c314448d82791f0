#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"

namespace zolt {

class DailyPlantScreen;
class WaterPlantButton;

// Reports the plant screen's openings and closings and the taps on its water and
// snail buttons; the taps carry the current plant's growth level + 1.
class DailyPlantEventLogger : public engine::Component {
 public:
  DailyPlantEventLogger(DailyPlantScreen* dailyPlantScreen, WaterPlantButton* waterButton, engine::Button* snailButton);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  int GrowthSubId() const;

  engine::ComponentRef<DailyPlantScreen> _dailyPlantScreen;
  engine::ComponentRef<WaterPlantButton> _waterButton;
  engine::ComponentRef<engine::Button> _snailButton;
  engine::Subscription _open, _close, _water, _recovering;
  int _snailListener = 0;
};

}  // namespace zolt

#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/render/DrawList.h"
#include "home/screen/UIScreenInterrupter.h"

namespace engine {
class Selectable;
}

namespace zolt {

class DailyPlantButton;
class InGameConfig;

// Plays the daily plant's unlock on the home screen the next time it opens after
// the feature was unlocked in this run: a key flies to the plant's button, which
// then plays its unlock. An unlock from an earlier run is never shown again.
class DailyPlantUnlocked : public UIScreenInterrupter {
 public:
  static constexpr const char* kDestination = "daily_plant_button";

  DailyPlantUnlocked(InGameConfig& config, DailyPlantButton& button, std::shared_ptr<const engine::Sprite> keySprite);

  bool ShouldInterrupt() override { return _shouldInterrupt; }
  engine::Task<> Interrupt() override;

  // Switched off while the key flies.
  std::vector<engine::Selectable*> raycastersToDisable;

 private:
  InGameConfig& _inGameConfig;
  DailyPlantButton& _homeDailyPlantButton;
  std::shared_ptr<const engine::Sprite> _keySprite;
  bool _shouldInterrupt = false;
  engine::Subscription _updated;
};

}  // namespace zolt

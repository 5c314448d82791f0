#pragma once
#include <memory>
#include <vector>

#include "engine/reactive/Subscription.h"
#include "engine/render/Material.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeSpan.h"

namespace zolt {

class DailyPlantManager;
class InGameConfig;

// The plant's entry on the home screen: grey and locked until the feature is
// unlocked, then the plant's picture with the water countdown or a call to act,
// wilting when the plant is dry; the new-content mark "daily_plant" is set while
// the plant needs the player.
class DailyPlantButton : public engine::Component {
 public:
  enum class State { NewPlant = 1, Recovering = 2, WaitingWater = 4, Water = 8, Dry = 16, Disabled = 32 };
  static constexpr const char* kMarkId = "daily_plant";
  static constexpr const char* kWaterKey = "plant_button_water";
  static constexpr const char* kCheckKey = "plant_button_check";

  struct Parts {
    engine::Text* waterTimerText = nullptr;
    engine::Text* callToAction = nullptr;  // with a LocalizedText
    std::shared_ptr<engine::Material> plantImageMaterial;
    std::shared_ptr<engine::Material> desatMaterial;
    engine::GameObject* highlight = nullptr;
    engine::Button* button = nullptr;
    std::vector<engine::Image*> images;  // the picture, drawn with one of the two materials
    engine::GameObject* lockInfo = nullptr;
  };
  DailyPlantButton(DailyPlantManager& manager, InGameConfig* config, Parts parts)
      : _dailyPlantManager(manager), _inGameConfig(config), parts_(std::move(parts)) {}

  State CurrentState() const { return _currentState; }
  void FetchTimeLeft(Korvi::TimeSpan timeLeft);
  void TransitState(State state);
  void PlayUnlockSequence();

 protected:
  void Start() override;

 private:
  void UseMaterial(const std::shared_ptr<engine::Material>& m);

  DailyPlantManager& _dailyPlantManager;
  InGameConfig* _inGameConfig;
  Parts parts_;
  State _currentState = State::NewPlant;
  engine::Subscription _initialized, _timeLeft;
};

}  // namespace zolt

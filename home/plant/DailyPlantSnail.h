#pragma once
#include <functional>
#include <memory>

#include "engine/anim/ParticleSystem.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "framework/records/RecordDateTimeProperty.h"
#include "framework/records/RecordIntProperty.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class PlantViewer;

// A snail crawling across the plant world by the time of day. Each tap gives 10
// coins, up to 10 taps; after that it cries until 5 minutes have passed since
// the last paid tap and the world is opened again.
class DailyPlantSnail : public engine::Component {
 public:
  static constexpr int kCoins = 10;
  static constexpr int kMaxTouches = 10;
  static constexpr int kActionId = 20025;  // "coin_snail"

  struct Parts {
    engine::Vec2 waypoint0, waypoint1;
    engine::GameObject* snail = nullptr;
    engine::GameObject* snailSprite = nullptr;
    engine::GameObject* crying = nullptr;
    engine::Button* touchButton = nullptr;
    engine::ParticleSystem* coinParticle = nullptr;
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::ICurrencyType* coin = nullptr;
    std::function<void()> playSound;  // may be null
  };
  explicit DailyPlantSnail(Parts parts) : parts_(std::move(parts)) {}

  void Tap();
  int touchCount() const { return _touchCounter ? _touchCounter->Value() : 0; }
  // Where the walk stands at a time of day: 0..1 out, 1..2 back.
  static float WalkPhase(double secondsSinceMidnight);

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  Parts parts_;
  std::unique_ptr<Korvi::RecordIntProperty> _touchCounter;
  std::unique_ptr<Korvi::RecordDateTimeProperty> _lastTouchTime;
  engine::SequenceHandle _cryingSequence;
  int _tapListener = 0;
};

// Two one-time help pages of the plant screen: the first time the plant is seen
// dried out, and after the first watering.
class DailyPlantHelpPopupOpener : public engine::Component {
 public:
  static constexpr const char* kWaterHelp = "help_plant_water";
  static constexpr const char* kDryHelp = "help_plant_dry";

  DailyPlantHelpPopupOpener(std::function<void(const std::string&)> showPopup, PlantViewer& viewer)
      : showPopup_(std::move(showPopup)), _plantViewer(viewer) {}

  void ShowPopup(const std::string& id);
  static bool GetPopupShown(const std::string& id);
  static void SetPopupShown(const std::string& id);

 protected:
  void Awake() override;

 private:
  std::function<void(const std::string&)> showPopup_;
  PlantViewer& _plantViewer;
  engine::Subscription _dry, _water;
};

}  // namespace zolt

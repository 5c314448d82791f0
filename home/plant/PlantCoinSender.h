#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class DailyPlantRewardController;
class PlantViewer;

// Announces a new growth level: shortly after the growth animation a coin rises
// from the plant's coin point and flies into the water button; only when it has
// landed does the button offer the reward.
class PlantCoinSender : public engine::Component {
 public:
  static constexpr float kFlightSeconds = 0.7f;

  // The coin flies under `canvas` to `destination` (the water button).
  PlantCoinSender(PlantViewer& viewer, DailyPlantRewardController& reward, engine::GameObject& canvas,
                  engine::GameObject& destination)
      : _plantViewer(viewer), _dailyPlantRewardController(reward), _canvas(canvas), _destination(destination) {}

  bool coinInFlight() const { return _coinObject != nullptr; }

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void Send(engine::GameObject* plantObject);
  void Land();

  PlantViewer& _plantViewer;
  DailyPlantRewardController& _dailyPlantRewardController;
  engine::GameObject& _canvas;
  engine::GameObject& _destination;
  engine::GameObject* _coinObject = nullptr;
  engine::Subscription _grown;
};

}  // namespace zolt

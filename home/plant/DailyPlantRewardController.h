#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class DailyPlantManager;

// The plant screen's copy of the growth-reward flag, refreshed at start-up, at
// every opening, after a claim and when the reward coin has landed, so the button
// offers the reward once the coin is there. A level gained while the screen was
// left mid-animation has no coin to wait for: the next opening offers it.
class DailyPlantRewardController : public engine::Component {
 public:
  explicit DailyPlantRewardController(DailyPlantManager& manager) : _dailyPlantManager(manager) {}

  bool GrowthRewardBuffered() const { return _growthRewardBuffered; }
  void FetchGrowthRewardBuffer();
  void ClaimReward();

 protected:
  void Awake() override;
  void OnEnable() override;

 private:
  DailyPlantManager& _dailyPlantManager;
  bool _growthRewardBuffered = false;
  engine::Subscription _initialized;
};

}  // namespace zolt

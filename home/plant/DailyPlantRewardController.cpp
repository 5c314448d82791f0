/*
 * Serves a pulled copy of the controller's flag: it changes only when a fetch runs.
 */
#include "home/plant/DailyPlantRewardController.h"

#include "home/plant/DailyPlantManager.h"

namespace zolt {

void DailyPlantRewardController::Awake() {
  _initialized = _dailyPlantManager.OnInitialized([this] { FetchGrowthRewardBuffer(); });
}

void DailyPlantRewardController::OnEnable() { FetchGrowthRewardBuffer(); }

void DailyPlantRewardController::FetchGrowthRewardBuffer() {
  const PlantController* c = _dailyPlantManager.GetPlantController();
  // Without a controller the copy reads false, so no reward is offered yet.
  _growthRewardBuffered = c && c->GrowthRewardBuffered();
}

void DailyPlantRewardController::ClaimReward() {
  _dailyPlantManager.ClaimReward();
  FetchGrowthRewardBuffer();
}

}  // namespace zolt

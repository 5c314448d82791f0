/*
 * Owns the plant controller and announces when the plant world is ready, entered, left or
 * rewarded. Awake creates the controller, and other components wait for it through OnInitialized,
 * whatever order they wake in.
 */
#include "home/plant/DailyPlantManager.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/records/InGameConfig.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

DailyPlantManager::~DailyPlantManager() = default;

void DailyPlantManager::Awake() {
  _plantController = std::make_unique<PlantController>(config_.isDebugMode);
  // Set before the event fires, so a handler registered from within another handler runs at once
  // instead of waiting for an event already under way.
  _isInitialized = true;
  _onInitialized.Invoke();
  gameObject().SetActive(false);
  // The rank is watched only while the feature is locked; _rankSubscribed lets OnDestroy undo
  // exactly that.
  if (config_.inGameConfig && !config_.inGameConfig->DailyPlantUnlocked()) {
    EventBroadcaster::Subscribe(this, &DailyPlantManager::OnRankUp);
    _rankSubscribed = true;
  }
}

void DailyPlantManager::OnDestroy() {
  if (_rankSubscribed) EventBroadcaster::Unsubscribe(this, &DailyPlantManager::OnRankUp);
  _rankSubscribed = false;
}

void DailyPlantManager::OnRankUp(const RankUpEvent& e) {
  if (e.rank == kUnlockRank && config_.inGameConfig) config_.inGameConfig->UnlockDailyPlant();
}

engine::Subscription DailyPlantManager::OnInitialized(std::function<void()> handler) {
  if (_isInitialized) {
    if (handler) handler();
    // The handler has already run, so there is nothing to unsubscribe and the subscription is
    // empty.
    return {};
  }
  return _onInitialized.Subscribe(std::move(handler));
}

void DailyPlantManager::Enter() {
  // The world is active before OnEnter and still active during OnExit, so handlers of both find it
  // switched on.
  gameObject().SetActive(true);
  OnEnter.Invoke();
}

void DailyPlantManager::Exit() {
  OnExit.Invoke();
  gameObject().SetActive(false);
}

void DailyPlantManager::ClaimReward() {
  // FlushGrowthReward is the gate: when it returns false, no coins are given and no event is sent.
  if (!_plantController || !_plantController->FlushGrowthReward()) return;
  if (config_.currencyManager && config_.coin)
    config_.currencyManager->Gain(*config_.coin, kRewardAmount, kRewardActionId, 0);
  if (config_.coin) OnRewardClaimed.Invoke(*config_.coin, kRewardAmount);
}

}  // namespace zolt

#pragma once
#include <memory>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "home/plant/PlantController.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class InGameConfig;
class RankUpEvent;

// The daily plant in the home scene: makes the controller, unlocks the feature at
// rank 5, switches the plant world (its own object) on while the plant screen is
// open, and pays the growth reward.
class DailyPlantManager : public engine::Component {
 public:
  static constexpr int kRewardAmount = 500;
  static constexpr int kRewardActionId = 20024;  // "coin_plant"
  static constexpr int kUnlockRank = 5;

  struct Config {
    Korvi::Currency::ICurrencyManager* currencyManager = nullptr;
    const Korvi::Currency::ICurrencyType* coin = nullptr;
    InGameConfig* inGameConfig = nullptr;
    bool isDebugMode = false;
  };
  explicit DailyPlantManager(Config config) : config_(config) {}
  ~DailyPlantManager() override;

  PlantController* GetPlantController() const { return _plantController.get(); }
  bool IsInitialized() const { return _isInitialized; }
  // Called at once when initialization already happened.
  engine::Subscription OnInitialized(std::function<void()> handler);

  void Enter();
  void Exit();
  void ClaimReward();

  engine::Event<> OnEnter;
  engine::Event<> OnExit;
  engine::Event<const Korvi::Currency::ICurrencyType&, int> OnRewardClaimed;

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnRankUp(const RankUpEvent& e);

  Config config_;
  std::unique_ptr<PlantController> _plantController;
  bool _isInitialized = false;
  bool _rankSubscribed = false;
  engine::Event<> _onInitialized;
};

}  // namespace zolt

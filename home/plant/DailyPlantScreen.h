#pragma once
#include <functional>

#include "engine/reactive/Subject.h"
#include "engine/reactive/Subscription.h"
#include "engine/reactive/Unit.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "framework/ui/frame/UIScreen.h"

class CurrencyUi;

namespace Korvi::Currency {
class ICurrencyType;
}

namespace zolt {

class DailyPlantManager;
class PlantController;

// The home side's screen of the daily plant, laid over the plant world that the
// manager switches on while it is open. The footer hides meanwhile; claimed
// coins fly to the screen's own coin counter; a label slides in at the top level.
class DailyPlantScreen : public UIScreen {
 public:
  static constexpr const char* kScreenId = "daily_plant";
  static constexpr const char* kCoinDestination = "daily_plant_coin";
  static constexpr int kRewardIcons = 10;

  struct Parts {
    engine::Button* closeButton = nullptr;
    engine::GameObject* coinUi = nullptr;
    CurrencyUi* coinCounter = nullptr;  // in coinUi: counts the claimed coins in as they land
    engine::RectTransform* flowerText = nullptr;
    std::function<void()> playCoinSound;  // may be null
  };
  DailyPlantScreen(DailyPlantManager& manager, Parts parts) : _dailyPlantManager(manager), parts_(parts) {}

  void Initialize() override;
  void PlayCoinSFX() { _onCoinArrived.OnNext(engine::Unit{}); }
  PlantController* GetPlantController() const { return _plantController; }
  bool flowerTextShown() const;

 protected:
  void OnAwake() override;
  void OpenImpl(const UIPropertiesPtr& properties) override;
  void CloseImpl() override;

 private:
  void PlayFlowerTextSlide();
  void OnRewardClaimed(const Korvi::Currency::ICurrencyType& currency, int amount);

  DailyPlantManager& _dailyPlantManager;
  Parts parts_;
  PlantController* _plantController = nullptr;
  engine::Vec2 _flowerTextPosition;
  engine::Subject<engine::Unit> _onCoinArrived;
  engine::Subscription _initialized, _rewardClaimed, _grow, _coinSound;
  int _closeListener = 0;
};

}  // namespace zolt

#pragma once
#include <functional>
#include <string>

#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/time/TimeSpan.h"

namespace zolt {

struct AdsPlacement;
class DailyPlantManager;
class DailyPlantRewardController;
class PlantController;
class RewardedAdButton;

// The one action button under the plant. Every frame it picks its face from the
// plant and the reward flag: water, the cooldown, the reward, a free recovery, a
// recovery for an ad (from level 5), or the recovery countdown.
class WaterPlantButton : public engine::Component {
 public:
  enum class Face { None, Water, WaterCooldown, Reward, Recover, RecoverWithAd, Recovering };
  static constexpr int kAdRecoveryLevel = 5;

  struct Parts {
    engine::Button* button = nullptr;
    engine::GameObject* highlight = nullptr;  // the pulsing ring
    engine::GameObject* water = nullptr;
    engine::GameObject* waterCooldown = nullptr;
    engine::GameObject* reward = nullptr;
    engine::GameObject* recover = nullptr;
    engine::GameObject* recoverWithAd = nullptr;
    engine::GameObject* recovering = nullptr;
    engine::Text* timeLeftText = nullptr;
    engine::Image* waterImage = nullptr;  // fills up as the cooldown runs out
    engine::Text* recoveringTimeLeftText = nullptr;
    engine::Image* recoveringColoredImage = nullptr;
    RewardedAdButton* rewardedAdButton = nullptr;  // null: no ads, the recovery is free
    const AdsPlacement* recoverAdsPlacement = nullptr;
    std::function<void(const std::string&)> playSound;  // "water" or "coin"; may be null
  };

  WaterPlantButton(DailyPlantManager& manager, DailyPlantRewardController& reward, Parts parts);

  // The face for a plant and the screen's reward flag (None without a plant).
  static Face Choose(const PlantController* controller, bool rewardBuffered);
  Face CurrentState() const { return _currentState; }

  void Show();
  void Hide();
  void Transit(Face face);
  void SetButtonListener(std::function<void()> listener);
  void ShowWaterTimeLeft(Korvi::TimeSpan timeLeft);

  engine::Event<> OnClickWater;
  engine::Event<> OnEnterRecoveringState;

 protected:
  void Awake() override;
  void OnEnable() override;
  void Update() override;

 private:
  void Enter(Face face);
  void Exit(Face face);
  engine::GameObject* Group(Face face) const;
  void SetRecoverTimer();
  void RemoveClicks();
  PlantController* Controller() const;

  DailyPlantManager& _dailyPlantScreen;
  DailyPlantRewardController& _rewardController;
  Parts parts_;
  Face _currentState = Face::None;
  engine::TweenHandle _scaleTween;
  engine::Subscription _timeLeft;
  int _clickListener = 0;
};

const char* WaterFaceName(WaterPlantButton::Face face);

}  // namespace zolt

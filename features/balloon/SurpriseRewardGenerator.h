#pragma once
#include <vector>

#include "engine/reactive/CompositeSubscription.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/ComponentRef.h"
#include "features/balloon/SurpriseReward.h"

class UIFrame;
class UIPopup;

namespace engine {
class Camera;
}

namespace zolt {

class InGameLevelController;
class SurpriseRewardBalloon;

// Sends a reward balloon across the game screen at every fifth level, for players
// who had finished a game when this game started; opens its popup on a tap and
// pays the reward when the ad was watched.
class SurpriseRewardGenerator : public engine::Component {
 public:
  static constexpr int kEveryLevels = 5;
  static constexpr float kFlightSize = 250;
  static constexpr float kFlightInterval = 0.15f;
  static constexpr const char* kDestinationPrefix = "ingame_";

  struct Parts {
    UIFrame* uiFrame = nullptr;
    engine::Prefab rewardBalloonPrefab;
    engine::Camera* camera = nullptr;
    std::vector<SurpriseReward> surpriseRewards;
  };
  explicit SurpriseRewardGenerator(Parts parts);

  // The game's level controller, once the game is loaded; a later call follows the
  // new one. The finished-games count is read as each game of the scene starts.
  void Initialize(InGameLevelController& levelController);

  void GenerateSurpriseBalloon();
  // Uniform over the rewards the play count has reached; null when none has.
  const SurpriseReward* RandomSurpriseReward() const;
  void OpenRewardPopup(SurpriseRewardBalloon& balloon);

  bool Enabled() const { return _enabled; }
  // The popup this generator has open, if any.
  UIPopup* OpenPopup() const { return _openPopup.get(); }

 protected:
  void OnDestroy() override;

 private:
  void OnPopupClosed(UIPopup& popup, engine::ComponentRef<SurpriseRewardBalloon> balloon);
  void CloseOpenPopup();
  void ReadGameOverCount();

  Parts _parts;
  bool _wired = false;
  bool _enabled = false;
  engine::Subscription _levelUp;
  engine::Subscription _startPlay;
  engine::Subscription _location;
  engine::Subscription _popupClosed;
  engine::CompositeSubscription _balloonClicks;
  engine::ComponentRef<UIPopup> _openPopup;
};

}  // namespace zolt

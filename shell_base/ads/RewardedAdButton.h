#pragma once
#include <cstdint>
#include <functional>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/ComponentRef.h"
#include "shell_base/ads/IRewardedAdProvider.h"

namespace engine {
class GameObject;
}

namespace zolt {

class AdsManager;

// The one control that offers a reward for watching an ad. Activated with a
// placement and a success action, it shows its content face while an ad is ready
// and its waiting face until one is, plays the ad on a tap and runs the action only
// when the ad paid out.
class RewardedAdButton : public engine::Component, public IRewardedAdProvider {
 public:
  enum class State { Deactivated = 0, Loading = 1, Activated = 2, Pending = 3 };

  // Scene data: wires the button's click to Watch and makes it not interactable.
  void SetParts(AdsManager* adsManager, engine::GameObject* waiting, engine::GameObject* content,
                engine::Button* button);

  // Starts an offer; ignored unless Deactivated.
  void Activate(const AdsPlacement* placement, std::function<void()> onSuccess);
  // Ends the offer in any state.
  void Deactivate();
  // The click handler; nobody awaits it.
  engine::Task<> Watch();

  State currentState() const { return _currentState; }
  const AdsPlacement* currentPlacement() const { return _currentPlacement; }
  engine::Event<const AdsPlacement*>& OnAdShown() override { return _onAdShown; }

 protected:
  void OnDestroy() override;

 private:
  void EnterActivated();
  void EnterLoading();
  void EnterPending();
  void EnterDeactivated();
  void EnterByReadiness();
  void SetInteractable(bool on);

  engine::Event<const AdsPlacement*> _onAdShown;
  AdsManager* _adsManager = nullptr;
  engine::GameObject* _waiting = nullptr;
  engine::GameObject* _content = nullptr;
  engine::ComponentRef<engine::Button> _button;
  int _clickListener = 0;
  State _currentState = State::Deactivated;
  const AdsPlacement* _currentPlacement = nullptr;
  engine::Subscription _currentReadyListener;
  std::function<void()> _successCallback;
  // Counts offers, so that an ad's answer only moves the offer it was watched for.
  uint64_t _offer = 0;
};

}  // namespace zolt

/*
 * Runs an offer as a state machine. Activate goes to Activated or Loading by readiness, the
 * manager's ready event moves Loading to Activated, a tap moves Activated to Pending, and the ad's
 * result ends the offer or checks readiness again. The button is interactable in Activated alone.
 */
#include "shell_base/ads/RewardedAdButton.h"

#include "engine/scene/GameObject.h"
#include "shell_base/ads/AdsManager.h"

namespace zolt {

void RewardedAdButton::SetParts(AdsManager* adsManager, engine::GameObject* waiting, engine::GameObject* content,
                                engine::Button* button) {
  _adsManager = adsManager;
  _waiting = waiting;
  _content = content;
  // The listener id is about to be overwritten, so the old button must be released first;
  // otherwise its clicks would keep starting Watch.
  if (engine::Button* old = _button.get()) old->onClick.RemoveListener(_clickListener);
  _button.Reset(button);
  if (button) _clickListener = button->onClick.AddListener([this] { Watch().Forget(); });
  SetInteractable(false);
}

void RewardedAdButton::OnDestroy() {
  if (engine::Button* b = _button.get()) b->onClick.RemoveListener(_clickListener);
  _currentReadyListener.Dispose();
}

void RewardedAdButton::Activate(const AdsPlacement* placement, std::function<void()> onSuccess) {
  if (_currentState != State::Deactivated) return;
  // Say offer 1 is being watched when Deactivate and Activate start offer 2. The late answer
  // compares 1 with 2 and leaves the new offer's state alone, yet a Complete still runs the action
  // of offer 1.
  ++_offer;
  _successCallback = std::move(onSuccess);
  _currentPlacement = placement;
  _onAdShown.Invoke(placement);
  EnterByReadiness();
}

void RewardedAdButton::Deactivate() { EnterDeactivated(); }

engine::Task<> RewardedAdButton::Watch() {
  // A second tap during the ad finds Pending and returns, so an offer does not play two ads at
  // once.
  if (_currentState != State::Activated || !_adsManager) co_return;
  co_await engine::BindTo(LifetimeToken());
  const uint64_t offer = _offer;
  // The action of the offer that was watched, even if another offer starts meanwhile.
  std::function<void()> onSuccess = _successCallback;
  EnterPending();
  const AdsResult result = co_await _adsManager->ShowRewarded(_currentPlacement);
  const bool sameOffer = offer == _offer;
  if (result == AdsResult::Complete) {
    // The offer ends before its action runs, so the action may call Activate for a new one; in
    // Pending that call would be ignored.
    if (sameOffer) EnterDeactivated();
    if (onSuccess) onSuccess();
    co_return;
  }
  // An offer ended while its ad played stays ended; only a still-pending one re-opens.
  if (sameOffer && _currentState == State::Pending) EnterByReadiness();
}

void RewardedAdButton::EnterByReadiness() {
  if (_adsManager && _adsManager->IsRewardedAdsReady(_currentPlacement))
    EnterActivated();
  else
    EnterLoading();
}

void RewardedAdButton::EnterActivated() {
  if (_currentState == State::Activated) return;
  _currentState = State::Activated;
  if (_waiting) _waiting->SetActive(false);
  if (_content) _content->SetActive(true);
  SetInteractable(true);
}

void RewardedAdButton::EnterLoading() {
  if (_currentState == State::Loading) return;
  _currentState = State::Loading;
  if (_waiting) _waiting->SetActive(true);
  if (_content) _content->SetActive(false);
  _currentReadyListener.Dispose();
  if (_adsManager)
    _currentReadyListener = _adsManager->OnRewardedAdReady.Subscribe([this](const AdsPlacement*) {
      // The placement in the event is ignored: a ready rewarded ad opens the offer whatever
      // placement it names.
      if (_currentState != State::Loading) return;
      EnterActivated();
      _currentReadyListener.Dispose();
    });
  SetInteractable(false);
}

// Neither face is touched, so the content face stays up while the ad plays.
void RewardedAdButton::EnterPending() {
  _currentState = State::Pending;
  SetInteractable(false);
}

void RewardedAdButton::EnterDeactivated() {
  _currentState = State::Deactivated;
  SetInteractable(false);
  _currentReadyListener.Dispose();
}

void RewardedAdButton::SetInteractable(bool on) {
  if (engine::Button* b = _button.get()) b->SetInteractable(on);
}

}  // namespace zolt

/*
 * Lets the player take a reward or double it, and reports the final amount through a completion
 * source. SetAdsPlacement has to come before Set, which arms the ad with the stored placement;
 * Handle then creates the source that either button resolves.
 */
#include "home/dailyquest/DoubleCoinHandler.h"

#include <fmt/format.h>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "framework/economy/currency/CurrencyType.h"
#include "framework/economy/currency/ICurrencyManager.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

void DoubleCoinHandler::SetParts(Parts parts) {
  // The listener id belongs to the old button, so it is removed before both are overwritten;
  // otherwise a reused button would call Take twice per click.
  if (engine::Button* old = _defaultButton.get()) old->onClick.RemoveListener(_clickListener);
  _parts = parts;
  _defaultButton.Reset(parts.defaultButton);
  _doubleButton.Reset(parts.doubleButton);
  if (parts.defaultButton) _clickListener = parts.defaultButton->onClick.AddListener([this] { Take(); });
}

void DoubleCoinHandler::OnDestroy() {
  if (engine::Button* b = _defaultButton.get()) b->onClick.RemoveListener(_clickListener);
}

void DoubleCoinHandler::SetAdsPlacement(const AdsPlacement* placement, int actionId) {
  _x2AdsPlacement = placement;
  _adsActionId = actionId;
}

void DoubleCoinHandler::Set(const Korvi::Currency::CurrencyType& currencyType, int defaultAmount) {
  _currencyType = &currencyType;
  _amount = defaultAmount;
  if (_parts.defaultButtonText) _parts.defaultButtonText->SetText(fmt::format("x{0}", _amount));
  if (_parts.doubleButtonText) _parts.doubleButtonText->SetText(fmt::format("x{0}", _amount * 2));
  if (RewardedAdButton* ad = _doubleButton.get()) ad->Activate(_x2AdsPlacement, [this] { OnAdSuccess(); });
}

engine::Task<int> DoubleCoinHandler::Handle() {
  _taskCompletionSource = {};
  // An earlier doubled reward left this button disabled, so each new wait enables it again.
  if (engine::Button* b = _defaultButton.get()) b->SetInteractable(true);
  return _taskCompletionSource.AsTask();
}

void DoubleCoinHandler::Take() {
  // The offer ends with the choice: left armed, the pooled button would ignore the
  // next box's placement.
  Deactivate();
  _taskCompletionSource.TrySetResult(_amount);
}

void DoubleCoinHandler::Deactivate() {
  if (RewardedAdButton* ad = _doubleButton.get()) ad->Deactivate();
}

void DoubleCoinHandler::OnAdSuccess() {
  // An ad that succeeds after the choice was made credits nothing.
  if (_taskCompletionSource.IsCompleted() || !_currencyType) return;
  // Only the second half is credited: for a reward of 5 this gains 5 more, and the task then
  // reports 10.
  if (_parts.currencyManager) _parts.currencyManager->Gain(*_currencyType, _amount, _adsActionId, 0);
  _amount *= 2;
  if (engine::Button* b = _defaultButton.get()) b->SetInteractable(false);
  _taskCompletionSource.TrySetResult(_amount);
}

}  // namespace zolt

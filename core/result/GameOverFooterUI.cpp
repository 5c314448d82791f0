/*
 * Runs the footer of the game over screen: the coin count, the rewarded offer to double it and the
 * buttons that lead home. Show resets the state to Default and arms the offer, a watched ad moves
 * it to Rewarded, and Hide moves it to Disabled. OnStateChanged turns each state into visible and
 * usable buttons, so the other methods mostly set the state.
 */
#include "core/result/GameOverFooterUI.h"

#include "core/gameflow/NormalGameOverHandler.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "framework/ui/counters/CounterText.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "framework/ui/transport/CurrencyTransportController.h"
#include "framework/ui/transport/UITransportDestination.h"
#include "shell_base/ads/RewardedAdButton.h"

namespace zolt {

void GameOverFooterUI::Start() {
  // Show may call this before the engine does; a second run would add every listener twice.
  if (started_) return;
  started_ = true;
  if (p_.coinText) p_.coinText->Prefix = "<sprite=0> ";
  // Both buttons lead home: a restart button bound with the scene may call StartNewGame.
  startRef_ = p_.startButton;
  afterRef_ = p_.startButtonAfterDoubleCoin;
  if (p_.startButton) startListener_ = p_.startButton->onClick.AddListener([this] { ReturnToHome(); });
  if (p_.startButtonAfterDoubleCoin)
    afterListener_ = p_.startButtonAfterDoubleCoin->onClick.AddListener([this] { ReturnToHome(); });
  stateSub_ = _state.Subscribe([this](State s) { OnStateChanged(s); });
}

// Undoes what Start set up. The buttons are reached through the stored references, since they may
// be gone before this footer, and a listener id of 0 means none was added.
void GameOverFooterUI::OnDestroy() {
  stateSub_ = {};
  popTween_.Kill();
  if (auto* b = startRef_.get(); b && startListener_) b->onClick.RemoveListener(startListener_);
  if (auto* b = afterRef_.get(); b && afterListener_) b->onClick.RemoveListener(afterListener_);
  startListener_ = afterListener_ = 0;
}

void GameOverFooterUI::OnStateChanged(State s) {
  engine::GameObject* offer = p_.doubleCoinButton ? &p_.doubleCoinButton->gameObject() : nullptr;
  engine::GameObject* start = p_.startButton ? &p_.startButton->gameObject() : nullptr;
  engine::GameObject* after = p_.startButtonAfterDoubleCoin ? &p_.startButtonAfterDoubleCoin->gameObject() : nullptr;
  switch (s) {
    case State::Default:
      if (offer) offer->SetActive(true);
      if (start) start->SetActive(true);
      if (after) after->SetActive(false);
      // Undoes the lock that Disabled put on this button when the last result was hidden.
      if (p_.startButton) p_.startButton->SetInteractable(true);
      break;
    case State::Rewarded:
      if (offer) offer->SetActive(false);
      if (start) start->SetActive(false);
      if (after) {
        after->SetActive(true);
        // Starts at zero so that the half-second tween to full size makes the button pop in.
        after->transform().SetLocalScale({0, 0, 1});
        popTween_ = engine::Tween::Scale(after->transform(), 1.0f, 0.5f).SetEase(engine::Ease::OutBack);
      }
      break;
    case State::Disabled:
      // Visibility stays as it was, so the buttons don't jump while the footer fades out.
      if (p_.startButton) p_.startButton->SetInteractable(false);
      break;
  }
}

void GameOverFooterUI::Show(int coin) {
  Start();  // a footer shown before its first frame still wires its buttons
  if (p_.coinUi) p_.coinUi->Sync();
  if (p_.coinText) p_.coinText->SetCounterImmediately(coin);
  // Forced, so the buttons are set up even if the state is already Default.
  _state.SetValueAndForceNotify(State::Default);
  // Follows the state change, which makes the offer's object active.
  HandleDoubleCoinButton();
  if (p_.uiElementGroup) p_.uiElementGroup->TurnOn(0.7f);
  _onShow.Invoke();
  _onAdShown.Invoke(p_.doubleCoinRewardAdsPlacement);
}

void GameOverFooterUI::Hide() {
  if (p_.uiElementGroup) p_.uiElementGroup->TurnOff(0.5f);
  if (p_.doubleCoinButton) p_.doubleCoinButton->Deactivate();
  _state.SetValue(State::Disabled);
}

void GameOverFooterUI::StartNewGame() {
  // The restart runs on its own; nothing here waits for its result.
  if (_normalGameOverHandler) _normalGameOverHandler->RestartGame().Forget();
}

void GameOverFooterUI::ReturnToHome() {
  if (_normalGameOverHandler) _normalGameOverHandler->ReturnToHome();
}

void GameOverFooterUI::HandleDoubleCoinButton() {
  if (!p_.doubleCoinButton) return;
  // A button still holding the last game's offer starts a fresh one.
  p_.doubleCoinButton->Deactivate();
  p_.doubleCoinButton->Activate(p_.doubleCoinAdsPlacement, [this] { OnDoubleCoinWatched(); });
}

// Once the state is Rewarded or Disabled, a further callback claims nothing, so neither a repeated
// ad result nor one arriving after Hide pays.
void GameOverFooterUI::OnDoubleCoinWatched() {
  // Paid once per shown result.
  if (_state.Value() != State::Default || !_normalGameOverHandler) return;
  const int a = _normalGameOverHandler->ClaimDoubleCoin();
  _state.SetValue(State::Rewarded);
  // Whole division: an amount below kCoinsPerIcon gives no icons, and the flight is skipped while
  // the texts still update.
  const int icons = a / kCoinsPerIcon;
  auto* transport = CurrencyTransportController::Instance();
  auto* destination = UITransportDestination::Get(kDestination);
  if (icons > 0 && p_.coin && transport && destination) transport->SendCurrency(*p_.coin, destination, icons);
  // Counts up to the original coins plus the equal bonus, so a claim of 40 ends at 80.
  if (p_.coinText) p_.coinText->SetCounter(2 * a).Forget();
  if (p_.coinUi) p_.coinUi->Sync();
}

}  // namespace zolt

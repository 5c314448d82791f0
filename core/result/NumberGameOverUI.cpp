/*
 * Plays the result of a game with a target score. The completion event stores the coins and the
 * payload, while Play reads the current and target score from the handler when it runs. Rate turns
 * them into a share that decides between clear and fail, and FillStar builds one tween sequence
 * from it, with the percent count joined to the fill. Play does not wait for that sequence, so the
 * footer comes up while the star is still filling.
 */
#include "core/result/NumberGameOverUI.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

#include "core/events/AudioEvents.h"
#include "core/events/EventBroadcaster.h"
#include "core/gameflow/NumberGameOverHandler.h"
#include "core/result/InGameCoinCounter.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/async/Awaiters.h"
#include "engine/scene/GameObject.h"
#include "engine/text/LocalizedText.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "framework/ui/transition/UIElementGroup.h"

namespace zolt {

NumberGameOverUI::~NumberGameOverUI() { OnDestroy(); }

void NumberGameOverUI::OnDestroy() {
  completeSub_ = {};
  restartSub_ = {};
  // The tween callbacks use this object and its parts, so they are stopped before those go away.
  starSequence_.Kill();
  fadeTween_.Kill();
  fadeScaleTween_.Kill();
  if (auto* b = retryRef_.get(); b && retryListener_) b->onClick.RemoveListener(retryListener_);
  if (auto* b = homeRef_.get(); b && homeListener_) b->onClick.RemoveListener(homeListener_);
  retryListener_ = homeListener_ = 0;
}

void NumberGameOverUI::Initialize(NumberGameOverHandler& handler) {
  handler_ = &handler;
  restartSub_ = handler.OnRestartGame.Subscribe([this] {
    if (p_.clearMessageGroup) p_.clearMessageGroup->TurnOff(0.5f);
    if (p_.footerGroup) p_.footerGroup->TurnOff(0.5f);
  });
  completeSub_ = handler.OnGameComplete.Subscribe([this](const GameCompletePayload& p) {
    _coin = p.coin;
    gameCompletePayload = p;
  });
  retryRef_ = p_.retryButton;
  homeRef_ = p_.dailyChallengeButton;
  if (p_.retryButton)
    retryListener_ = p_.retryButton->onClick.AddListener([this] {
      if (handler_) handler_->RestartGame().Forget();
    });
  if (p_.dailyChallengeButton)
    homeListener_ = p_.dailyChallengeButton->onClick.AddListener([this] {
      if (handler_) handler_->ReturnToHome();
    });
}

double NumberGameOverUI::Rate(int score, int target) {
  // A zero target would divide by zero; as for the handler, such a game has
  // nothing to clear (and pays nothing).
  if (target <= 0) return 0;
  // Not capped: 750 of 1000 gives 0.75, and 1500 of 1000 gives 1.5.
  return static_cast<double>(score) / static_cast<double>(target);
}

int NumberGameOverUI::PercentShown(double rate) {
  // Truncation keeps 100 for a target that was really reached: a share of 0.995 shows 99. A
  // negative share shows 0.
  return std::clamp(static_cast<int>(std::trunc(std::max(0.0, rate) * 100)), 0, 100);
}

std::string NumberGameOverUI::PercentText(int v) { return fmt::format("{0}{1}", v, kPercentSuffix); }

void NumberGameOverUI::SetExposure(float v) {
  if (p_.starFilled) p_.starFilled->material().SetFloat("_Exposure", v);
}

engine::Task<> NumberGameOverUI::Play() {
  co_await engine::BindTo(LifetimeToken());
  co_await ShowInterstitialAd();
  if (p_.clearMessageGroup) p_.clearMessageGroup->TurnOn(0.3f);
  // The screen is reused, so the star and percent of the game before are reset in the same step
  // that starts the fade-in.
  if (p_.starFilled) p_.starFilled->SetFillAmount(0);
  if (p_.percentText) p_.percentText->SetText(PercentText(0));
  // Without a handler the share is 0, which shows as a fail.
  const double rate = handler_ ? Rate(handler_->CurrentScore, handler_->TargetScore) : 0;
  // Reaching the target exactly counts as cleared.
  clear_ = rate >= 1;
  if (p_.resultLabel) p_.resultLabel->Set(clear_ ? kClearKey : kFailKey);
  co_await engine::Delay(500);
  if (clear_) EventBroadcaster::Broadcast(PlayAudioEvent::SFX("clear", p_.clearAudio, &gameObject(), 1));
  // Both outcomes are announced, so a listener has to look at the state it receives.
  InvokeScoreShown(clear_ ? GameOverState::CLEAR : GameOverState::FAILED);
  FillStar(rate);
  if (p_.coinAmountText) p_.coinAmountText->SetText(fmt::format("{0} {1}", COIN_SPRITE_TEXT, _coin));
  // The counter under the screen would show the balance from before the game's coins.
  if (p_.coinUi) p_.coinUi->Sync();
  if (p_.footerGroup) p_.footerGroup->TurnOn(0.5f);
  // The retry button and the coins exclude each other: a cleared game shows the coins, a failed
  // one the button.
  if (p_.retryObject) p_.retryObject->SetActive(!clear_);
  if (p_.coinResultObject) p_.coinResultObject->SetActive(clear_);
  if (p_.retryObject && p_.retryObject->transform().parent())
    if (auto* parentRect = p_.retryObject->transform().parent()->gameObject().GetComponent<engine::RectTransform>())
      engine::LayoutRebuilder::ForceRebuildLayoutImmediate(*parentRect);
  // Keeps Playing() true for another half second after the footer has started to turn on.
  co_await engine::Delay(500);
}

void NumberGameOverUI::FillStar(double rate) {
  // An older sequence would go on writing to the same star and text.
  starSequence_.Kill();
  starSequence_ = engine::Tween::Sequence();
  starSequence_.SetLink(gameObject());
  // The image clamps the fill: a score past the target fills the star once.
  if (p_.starFilled) {
    engine::Image* star = p_.starFilled;
    starSequence_.Append(engine::Tween::FromTo(engine::TweenTarget{star, "fill"}, 0.0f, static_cast<float>(rate), 0.8f,
                                               [star](float v) { star->SetFillAmount(v); })
                             .SetEase(engine::Ease::OutQuad));
  }
  // Joined to the fill with the same length and ease, so number and star rise together.
  PercentTextTween(PercentShown(rate), 0.8f, starSequence_);
  // Below the target the sequence ends with the fill and the count; the flash and the spin are for
  // a cleared game.
  if (rate < 1 || !p_.starTransform) return;
  engine::Transform& t = *p_.starTransform;
  auto exposure = [this](float to, float seconds) {
    // Reads the material's present value as the start, so each use goes on from where the last one
    // left the exposure.
    return engine::Tween::To(
               engine::TweenTarget{this, "exposure"},
               [this] { return p_.starFilled ? p_.starFilled->material().GetFloat("_Exposure") : 0.0f; },
               [this](float v) { SetExposure(v); }, to, seconds)
        .SetEase(engine::Ease::OutQuad);
  };
  // Shrink, turn and flash start together after a pause, and the particles follow. The star then
  // swells to 1.2 and comes back to scale 1, angle 0 and exposure 0, the state in which the next
  // game should find it.
  starSequence_.AppendInterval(0.4f)
      .Append(engine::Tween::Scale(t, 0.9f, 0.3f).SetEase(engine::Ease::OutQuad))
      .Join(engine::Tween::LocalRotateZ(t, 179, 0.3f).SetEase(engine::Ease::OutQuad))
      .Join(exposure(0.9f, 0.45f))
      .AppendCallback([this] {
        if (p_.starParticle) p_.starParticle->Play();
      })
      .Append(engine::Tween::Scale(t, 1.2f, 0.1f).SetEase(engine::Ease::OutQuad))
      .Append(engine::Tween::Scale(t, 1.0f, 0.3f).SetEase(engine::Ease::OutBack))
      .Join(engine::Tween::LocalRotateZ(t, 0, 0.45f).SetEase(engine::Ease::InQuad))
      .Append(exposure(0, 0.2f));
}

void NumberGameOverUI::PercentTextTween(int endValue, float duration, engine::SequenceHandle& seq) {
  if (!p_.percentText) return;
  engine::Text* text = p_.percentText;
  seq.Join(engine::Tween::FromTo(engine::TweenTarget{text, "percent"}, 0, std::min(endValue, 100), duration,
                                 [text](int v) { text->SetText(PercentText(v)); })
               .SetEase(engine::Ease::OutQuad));
  // Added before FillStar appends its pause, so the text starts to fade as soon as the count
  // stands at 100.
  if (endValue >= 100) seq.AppendCallback([this] { PercentTextFadeOutTween(); });
}

void NumberGameOverUI::PercentTextFadeOutTween() {
  if (!p_.percentText) return;
  engine::Text* text = p_.percentText;
  // Jumps to 1.1 and shrinks back to 1 while the alpha falls to 0, both over half a second.
  text->transform().SetLocalScale({1.1f, 1.1f, 1});
  text->SetColor(engine::Color::White());
  fadeTween_ = engine::Tween::FromTo(engine::TweenTarget{text, "alpha"}, 1.0f, 0.0f, 0.5f,
                                     [text](float a) { text->SetAlpha(a); })
                   .SetEase(engine::Ease::InQuad)
                   .SetLink(text->gameObject());
  fadeScaleTween_ = engine::Tween::Scale(text->transform(), 1.0f, 0.5f).SetEase(engine::Ease::InQuad);
}

}  // namespace zolt

/*
 * Turns the level controller's events into the level bar's state. Experience moves the bar
 * directly until a level-up, which fills the bar to its end, plays an effect and then rebuilds the
 * bar for the new level. _playingLevelUpSequence spans those steps and keeps experience updates
 * from disturbing them. Effects come from a registered player or from the built-in one, which
 * queues requests and plays them one at a time. Initialize must run before any of this, since the
 * handlers read the controller it stores.
 */
#include "core/scene/InGameLevelUI.h"

#include <algorithm>
#include <memory>
#include <string>

#include "core/effects/BonusBubble.h"
#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/ScoreEvents.h"
#include "core/records/InGameConfig.h"
#include "core/scene/InGameGaugeIndicator.h"
#include "core/scene/ThemeFollower.h"
#include "core/scoring/IScoreTargeter.h"
#include "core/scoring/InGameLevelController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "framework/ui/counters/ProgressBarUI.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

namespace {
// The images take a mutable sprite pointer while the skin resolves to a const one, so the cast
// bridges the two types.
std::shared_ptr<engine::Sprite> Writable(const SkinSprite& s) {
  return std::const_pointer_cast<engine::Sprite>(s.Resolve());
}
}  // namespace

// Repeating the teardown is harmless: a second pass finds the queue and the subscriptions already
// emptied.
InGameLevelUI::~InGameLevelUI() { OnDestroy(); }

void InGameLevelUI::Start() {
  theme_ = FollowEquippedTheme(*this, p_.equipment, [this](const ThemeSkin& theme) {
    if (p_.barBack) p_.barBack->SetSprite(Writable(theme._levelBarBack));
    if (p_.barFilled) p_.barFilled->SetSprite(Writable(theme._levelBarFilled));
    if (p_.barEmpty) p_.barEmpty->SetSprite(Writable(theme._levelBarEmpty));
    p_.levelText->SetColor(theme._levelTextColor);
    if (p_.indicatorImage) p_.indicatorImage->SetSprite(Writable(theme._bestScoreIndicator));
    if (p_.bonusBubble) p_.bonusBubble->FetchSkin(theme);
  });
}

void InGameLevelUI::Initialize(InGameLevelController& levelController, IScoreTargeter* scoreTargeter) {
  // Dropping the old subscriptions first keeps a second call from handling each event twice.
  subscriptions_.Clear();
  _inGameLevelController = &levelController;
  _scoreTargeter = scoreTargeter;
  if (_scoreTargeter)
    subscriptions_.Add(_scoreTargeter->OnTargetScoreUpdated().Subscribe([this](int t) { HandleTargetScoreIndicator(t); }));
  subscriptions_.Add(levelController.ExperienceUpdated.Subscribe([this](int e) { OnExperienceUpdated(e); }));
  subscriptions_.Add(levelController.LevelUp.Subscribe([this](int l, int left) { OnLevelUp(l, left); }));
  subscriptions_.Add(levelController.Reset.Subscribe([this] { OnLevelReset(); }));
  p_.progressBar->SetMaxValue(levelController.GetCurrentExpRequirement());
  p_.progressBar->SetCurrentValue(levelController.Experience);
  FetchLevel();
}

void InGameLevelUI::OnLevelReset() {
  // A restart drops whatever level-up was on its way.
  plainEffect_.Stop(true);
  _playingLevelUpSequence = false;
  p_.progressBar->SetMaxValue(_inGameLevelController->GetCurrentExpRequirement());
  p_.progressBar->SetCurrentValue(0);
  FetchLevel();
}

void InGameLevelUI::FetchLevel() {
  const int level = _inGameLevelController->Level;
  p_.levelText->SetText("LV" + std::to_string(level));
  // The multiplier equals the level up to a cap of 10: level 3 gives 3, level 14 gives 10.
  const int bonus = std::min(level, 10);
  if (p_.bonusBubble) p_.bonusBubble->FetchBonusValue(bonus);
  HandleTargetScoreIndicator(_scoreTargeter ? _scoreTargeter->TargetScore() : IScoreTargeter::kNoTarget);
}

void InGameLevelUI::HandleTargetScoreIndicator(int target) {
  if (!p_.scoreTargetIndicator || !_inGameLevelController) return;
  // The marker shows only for a target inside the current level that is not yet reached. With a =
  // 1000, r = 500 and 200 experience, a target of 1300 passes (1200 < 1300 <= 1500) and sits at
  // 300 / 500 = 0.6. A target of 1500 sits at the very end, and 1501 waits for a later level.
  const int a = InGameLevelController::GetTotalRequirement(_inGameLevelController->Level);
  const int r = _inGameLevelController->GetCurrentExpRequirement();
  const bool ahead = target != IScoreTargeter::kNoTarget && a < target &&
                     a + _inGameLevelController->Experience < target && a + r >= target;
  if (ahead)
    p_.scoreTargetIndicator->Show(static_cast<float>(target - a) / static_cast<float>(r));
  else
    p_.scoreTargetIndicator->Hide();
}

void InGameLevelUI::OnExperienceUpdated(int experience) {
  // Values skipped here are not lost, because UpdateProgressBar reads the controller's experience
  // once the sequence ends.
  if (!_playingLevelUpSequence) p_.progressBar->UpdateValue(experience);
}

void InGameLevelUI::OnLevelUp(int level, int) {
  // Set before the bar starts filling, so that experience arriving meanwhile cannot replace the
  // move to the end.
  _playingLevelUpSequence = true;
  p_.levelText->SetText("LV" + std::to_string(level));
  auto alive = LifetimeToken();
  p_.progressBar->UpdateValue(p_.progressBar->Max().Value(), [this, level, alive] {
    if (alive.IsCancellationRequested()) return;
    // Without a config the effect counts as switched on.
    if (!p_.inGameConfig || p_.inGameConfig->LevelUpEffectOn())
      PlayLevelUpEffect(level);
    else
      UpdateProgressBar();
  });
}

void InGameLevelUI::PlayLevelUpEffect(int level) {
  ILevelUpEffectPlayer* player = &plainEffect_;
  if (GameEnvironment* env = GameEnvironment::Get(*this); env && env->Has<ILevelUpEffectPlayer>())
    player = &env->Get<ILevelUpEffectPlayer>();
  auto alive = LifetimeToken();
  // Copies of the callback share this flag, so a player that reports completion twice still
  // updates the bar and broadcasts once.
  auto done = std::make_shared<bool>(false);
  player->PlayLevelUpEffect(
      level, std::min(_inGameLevelController->Level, 10),
      [this, level, alive] {
        if (alive.IsCancellationRequested()) return;
        InvokeTrophyAnimation();
        EventBroadcaster::Broadcast(LevelUpEffectStart(level));
      },
      [this, level, alive, done] {
        if (alive.IsCancellationRequested() || *done) return;
        *done = true;
        // The bar is rebuilt before the broadcast, so listeners find it already on the new level.
        UpdateProgressBar();
        EventBroadcaster::Broadcast(LevelUpEffectDone(level));
      });
}

void InGameLevelUI::UpdateProgressBar() {
  FetchLevel();
  // The new maximum goes in before the values, which are measured against it; the bar then
  // restarts from zero and moves to the experience carried into this level.
  p_.progressBar->SetMaxValue(_inGameLevelController->GetCurrentExpRequirement());
  p_.progressBar->UpdateValue(0);
  p_.progressBar->UpdateValue(_inGameLevelController->Experience);
  _playingLevelUpSequence = false;
}

void InGameLevelUI::OnDestroy() {
  // The label is left untouched, as its object may already be gone during teardown.
  plainEffect_.Stop(false);
  subscriptions_.Clear();
  theme_.Dispose();
}

void InGameLevelUI::PlainLevelUpEffect::PlayLevelUpEffect(int level, int bonus, std::function<void()> onAppear,
                                                          std::function<void()> onComplete) {
  queue_.push_back({level, bonus, std::move(onAppear), std::move(onComplete)});
  // A size of one means nothing was playing. Otherwise the running request's end callback starts
  // the next.
  if (queue_.size() == 1) PlayHead();
}

void InGameLevelUI::PlainLevelUpEffect::PlayHead() {
  Request& head = queue_.front();
  engine::Text* text = owner_.p_.levelUpText;
  // In, shown, hold, out: the timings of the level-up effect.
  auto seq = engine::Tween::Sequence();
  if (text) {
    text->SetText("LV" + std::to_string(head.level) + "\nx" + std::to_string(head.bonus));
    text->SetAlpha(0);
    auto& t = text->transform();
    t.SetLocalPosition({0, -120, 0});
    seq.Append(engine::Tween::LocalMoveY(t, 0, 0.2f).SetEase(engine::Ease::OutQuad));
    seq.Join(engine::Tween::FromTo(engine::TweenTarget{text, "alpha"}, 0.0f, 1.0f, 0.3f,
                                   [text](float a) { text->SetAlpha(a); })
                 .SetEase(engine::Ease::OutQuad));
  } else {
    // Waits as long as the fade would, so the callbacks keep their times without a label: onAppear
    // at 0.3 s and onComplete at 0.3 + 0.8 + 0.3 = 1.4 s.
    seq.AppendInterval(0.3f);
  }
  seq.AppendCallback([this] {
    if (!queue_.empty() && queue_.front().onAppear) queue_.front().onAppear();
  });
  seq.AppendInterval(0.8f);
  if (text) {
    seq.Append(engine::Tween::LocalMoveY(text->transform(), 120, 0.2f).SetEase(engine::Ease::OutQuad));
    seq.Join(engine::Tween::FromTo(engine::TweenTarget{text, "alpha"}, 1.0f, 0.0f, 0.3f,
                                   [text](float a) { text->SetAlpha(a); })
                 .SetEase(engine::Ease::OutQuad));
  } else {
    seq.AppendInterval(0.3f);
  }
  seq.AppendCallback([this] {
    if (queue_.empty()) return;
    // Taken out and popped before it is called, so a callback that stops the effect clears just
    // the requests behind it, and the check afterwards finds nothing to play.
    auto done = std::move(queue_.front().onComplete);
    queue_.pop_front();
    if (done) done();
    if (!queue_.empty()) PlayHead();
  });
  seq.SetLink(owner_);
  sequence_ = seq;
}

void InGameLevelUI::PlainLevelUpEffect::Stop(bool hideText) {
  // Pending callbacks are dropped uncalled, so a caller that stays alive must clear
  // _playingLevelUpSequence itself, as OnLevelReset does.
  sequence_.Kill();
  queue_.clear();
  if (engine::Text* text = owner_.p_.levelUpText; text && hideText) text->SetAlpha(0);
}

}  // namespace zolt

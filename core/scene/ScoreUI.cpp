/*
 * Counts the label towards each new score by tweening an int property and writing its value as it
 * moves. Initialize ties three streams together: the property to the label, the equipped theme to
 * colour and trophy, and the game's score to the tween. OnDestroy stops both the tween and the
 * streams, whose callbacks use this component.
 */
#include "core/scene/ScoreUI.h"

#include <string>

#include "core/scene/ThemeFollower.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "skin_model/model/ThemeSkin.h"
#include "skin_model/model/Trophy.h"

namespace zolt {

bool ScoreUI::LabelActive() const { return scoreText->gameObject().activeInHierarchy(); }

void ScoreUI::Initialize(ScoreController& scoreController, TrophyAnimationInvoker* trophyAnimationInvoker) {
  // Dropping the old subscriptions first lets Initialize run again without doubled callbacks.
  subscriptions_.Clear();
  subscriptions_.Add(_scoreTweener.Subscribe([this](const int& shown) {
    if (LabelActive()) scoreText->SetText(std::to_string(shown));
  }));
  subscriptions_.Add(FollowEquippedTheme(*this, equipment, [this, trophyAnimationInvoker](const ThemeSkin& theme) {
    scoreText->SetColor(theme._onColor);
    engine::Engine* engine = engine::Engine::Current();
    if (_currentTrophy && engine) engine->Destroy(*_currentTrophy);
    _currentTrophy = nullptr;
    // The previous trophy has been dealt with by now, so a theme without a valid trophy leaves
    // none in its place.
    if (!_trophyLayout || !theme.trophy.Valid() || !engine) return;
    _currentTrophy = &engine->Instantiate(theme.trophy, &_trophyLayout->transform());
    if (Trophy* trophy = _currentTrophy->GetComponentInChildren<Trophy>(true); trophy && trophyAnimationInvoker)
      trophy->Initialize(*trophyAnimationInvoker);
  }));
  subscriptions_.Add(scoreController.CurrentScore().Subscribe([this](const int& score) {
    if (!LabelActive()) return;
    // The old count must end first, or two tweens would write the same property. The new one
    // starts from the number on display: at 130 on the way to 200, a score of 260 counts from 130
    // to 260.
    _scoreTween.Kill();
    _scoreTween = engine::Tween::To(
        engine::TweenTarget{this, "score"}, [this] { return _scoreTweener.Value(); },
        [this](int v) { _scoreTweener.SetValue(v); }, score, kCountSeconds);
    _scoreTween.SetLink(*this);
  }));
}

void ScoreUI::Show() { scoreText->gameObject().SetActive(true); }

void ScoreUI::Hide() { scoreText->gameObject().SetActive(false); }

void ScoreUI::OnDestroy() {
  _scoreTween.Kill();
  subscriptions_.Clear();
}

}  // namespace zolt

#include "core/scene/HighScoreUI.h"

#include <string>

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameStarter.h"
#include "core/gameflow/GameTemplate.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/ThemeFollower.h"
#include "core/scoring/ScoreController.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"
#include "skin_model/model/ThemeSkin.h"

namespace zolt {

void HighScoreUI::Initialize(ScoreController& scoreController, HighScoreManager* highScoreManager) {
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register(*this);
  subscriptions_.Clear();
  subscriptions_.Add(FollowEquippedTheme(*this, equipment, [this](const ThemeSkin& theme) {
    _onColor = theme._onColor;
    _offColor = theme._offColor;
    highScoreText->SetColor(_offColor);
  }));
  _highScoreManager = highScoreManager;
  if (!_highScoreManager) return;
  _scoreController = &scoreController;
  const int score = scoreController.CurrentScore().Value();
  const int daily = _highScoreManager->DailyHighScore().Value();
  const int global = _highScoreManager->GlobalHighScore().Value();
  // A continued game may already be past the overall best; the manager announces
  // nothing for it, so the label starts on the score.
  _followScore = global < score;
  const int shown = score < daily ? daily : (_followScore ? score : global);
  highScoreText->SetText(std::to_string(shown));
  subscriptions_.Add(scoreController.CurrentScore().Subscribe([this](const int& s) {
    if (_followScore) highScoreText->SetText(std::to_string(s));
  }));
  subscriptions_.Add(_highScoreManager->OnGlobalHighScoreBroken.Subscribe([this] {
    _followScore = true;
    FetchGlobalHighScore();
  }));
  subscriptions_.Add(_highScoreManager->OnDailyHighScoreBroken.Subscribe([this] { FetchGlobalHighScore(); }));
}

void HighScoreUI::FetchGlobalHighScore() {
  if (!_highScoreManager) return;
  // The stored bests change only at the game's end: past the overall best, the
  // running score is the best.
  const int best = _followScore && _scoreController ? _scoreController->CurrentScore().Value()
                                                    : _highScoreManager->GlobalHighScore().Value();
  highScoreText->SetText(std::to_string(best));
  highScoreSequence.Kill();
  highScoreText->SetColor(_onColor);
  engine::Text* text = highScoreText;
  highScoreSequence = engine::Tween::To(
      engine::TweenTarget{text, "color"}, [text] { return text->color(); }, [text](engine::Color c) { text->SetColor(c); },
      _offColor, kFlashSeconds);
  highScoreSequence.SetEase(engine::Ease::InQuad).SetLink(*this);
}

void HighScoreUI::OnEnvironmentReset() {
  _followScore = false;
  highScoreSequence.Kill();
  highScoreText->SetColor(_offColor);
  if (_highScoreManager) highScoreText->SetText(std::to_string(_highScoreManager->DailyHighScore().Value()));
}

void HighScoreUI::OnDestroy() {
  highScoreSequence.Kill();
  subscriptions_.Clear();
}

void TargetScoreUI::Start() {
  theme_ = FollowEquippedTheme(*this, _equipment,
                               [this](const ThemeSkin& theme) { _targetScoreText->SetColor(theme._onColor); });
  GameEnvironment* env = GameEnvironment::Get(*this);
  // The loader registers the template when its own start runs, which may come
  // after this one: the opened template is the same.
  const GameTemplate* t = env && env->Has<GameTemplate>() ? &env->Get<GameTemplate>() : GameStarter::Template();
  _targetScore = t ? t->targetScore : 0;
  _targetScoreText->SetText(std::to_string(_targetScore));
}

}  // namespace zolt

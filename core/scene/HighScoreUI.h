#pragma once
#include "core/environment/IResetWithEnvironment.h"
#include "engine/core/Math.h"
#include "engine/reactive/CompositeSubscription.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Text;
}

namespace zolt {

class Equipment;
class HighScoreManager;
class ScoreController;

// The best score to beat: today's best, switching with a flash to the overall best
// once today's is beaten, and following the running score with a flash once the
// overall best is beaten. Colours from the equipped theme.
class HighScoreUI : public engine::Component, public IResetWithEnvironment {
 public:
  static constexpr float kFlashSeconds = 0.3f;

  HighScoreUI(engine::Text& highScoreText, const Equipment* equipment)
      : highScoreText(&highScoreText), equipment(equipment) {}

  // Registers the label in the game's registry; highScoreManager may be null (the
  // label then stays as it is).
  void Initialize(ScoreController& scoreController, HighScoreManager* highScoreManager);
  void FetchGlobalHighScore();
  void OnEnvironmentReset() override;

 protected:
  void OnDestroy() override;

 private:
  engine::Text* highScoreText;
  const Equipment* equipment;
  HighScoreManager* _highScoreManager = nullptr;
  const ScoreController* _scoreController = nullptr;
  // Past the overall best: the label shows the running score.
  bool _followScore = false;
  engine::TweenHandle highScoreSequence;
  engine::Color _onColor = engine::Color::White();
  engine::Color _offColor = engine::Color::White();
  engine::CompositeSubscription subscriptions_;
};

// The target of a target-score game, from the game's template; it does not change.
class TargetScoreUI : public engine::Component {
 public:
  TargetScoreUI(engine::Text& targetScoreText, const Equipment* equipment)
      : _targetScoreText(&targetScoreText), _equipment(equipment) {}
  int TargetScore() const { return _targetScore; }

 protected:
  void Start() override;

 private:
  engine::Text* _targetScoreText;
  const Equipment* _equipment;
  int _targetScore = 0;
  engine::Subscription theme_;
};

}  // namespace zolt

#pragma once
#include "core/gameflow/GameOverHandler.h"
#include "engine/async/Task.h"
#include "engine/reactive/Event.h"

namespace Korvi::Currency {
class ICurrencyManager;
class ICurrencyType;
}  // namespace Korvi::Currency

namespace zolt {

class ComboCounter;
class GameEnvironment;
class InGameLevelController;
class InGameQuitController;
class PlayTimer;
class RankManager;
class ScoreController;
class ShapeObjectPanel;
class StepCounter;

// Settles a target-score game: cleared when the final score reached the template's
// target, which pays coins and feeds the rank; no missions, high scores or score
// accumulation in this mode.
class NumberGameOverHandler : public GameOverHandler {
 public:
  static constexpr int kPlayChallengeActionId = 10002;
  static constexpr int kClear = 100;
  static constexpr int kFailed = 0;

  using SceneParts = GameOverSceneParts;
  explicit NumberGameOverHandler(SceneParts parts) : scene_(parts) {}

  // Keeps the references and registers the handler under GameOverHandler.
  void Initialize(ScoreController& scoreController, InGameLevelController& levelController,
                  ShapeObjectPanel& shapeObjectPanel, PlayTimer& playTimer);

  void Handle() override;
  void HandleRestartOver() override;
  engine::Task<> RestartGame();
  void ReturnToHome();

  // Set by Handle for the result screen.
  int TargetScore = 0;
  int CurrentScore = 0;

  engine::Event<> OnRestartGame;

 private:
  GameCompletePayload BasePayload() const;

  SceneParts scene_;
  ScoreController* _scoreController = nullptr;
  InGameLevelController* _levelController = nullptr;
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  PlayTimer* _playTimer = nullptr;
  GameEnvironment* _environment = nullptr;
};

}  // namespace zolt

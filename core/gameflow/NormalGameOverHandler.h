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
class HighScoreManager;
class InGameLevelController;
class InGameQuitController;
class RankManager;
class ScoreController;
class ShapeObjectPanel;
class StepCounter;

// Settles a Normal (or Timer) game: coins, rank, missions, counts, the game's
// record for the result screen and the whole app (GameOverEvent), the high scores,
// and the save deleted. Missions, the revive, the item use counts and the coin
// blocks are read from the sources the features register in the game's registry
// (GameResultSources.h); without them the record holds nothing, false or zero.
class NormalGameOverHandler : public GameOverHandler {
 public:
  static constexpr int kPlayActionId = 10001;
  static constexpr int kDoubleCoinActionId = 40001;

  struct SceneParts : GameOverSceneParts {
    // The Timer mode has no revive: its record says false even if one is registered.
    bool hasReviveHandler = true;
  };
  explicit NormalGameOverHandler(SceneParts parts) : scene_(parts) {}

  // Keeps the references and registers the handler under GameOverHandler.
  void Initialize(ScoreController& scoreController, InGameLevelController& levelController,
                  HighScoreManager* highScoreManager, ShapeObjectPanel& shapeObjectPanel);

  void Handle() override;
  void HandleRestartOver() override;
  // Started without being awaited by the result screen's restart.
  engine::Task<> RestartGame();
  void ReturnToHome();
  // Virtual so that a result screen can be shown over any coin amount.
  virtual int ClaimDoubleCoin();

  int CurrentCoin() const { return _currentCoin; }
  engine::Event<> OnRestartGame;
  static engine::Event<int>& OnGetLevel();

 private:
  GameCompletePayload BasePayload() const;
  bool Revived() const;

  SceneParts scene_;
  ScoreController* _scoreController = nullptr;
  InGameLevelController* _levelController = nullptr;
  HighScoreManager* _highScoreManager = nullptr;
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  GameEnvironment* _environment = nullptr;
  int _currentCoin = 0;
};

}  // namespace zolt

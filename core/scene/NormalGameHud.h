#pragma once
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/modes/GamePlayPorts.h"
#include "engine/scene/Component.h"

namespace engine {
class LocalizedText;
}

namespace zolt {

class GameHudDisplays;
class GameOverEvent;
class GameStartEvent;
class HighScoreManager;
class InGameLevelController;
class ScoreController;

// The game's labels: the score, the best score and the level bar (bound once the
// game is loaded), and the minimal game-over notice that stands in for the result
// screen.
class NormalGameHud : public engine::Component, public NormalGamePlayLoader::IScoreDisplay, public IGameOverUI {
 public:
  static constexpr const char* kGameOverKey = "hud_game_over";  // {0} score
  static constexpr const char* kClearKey = "hud_clear";         // {0} score: a target reached

  // displays and highScores may be null.
  NormalGameHud(engine::LocalizedText& noticeText, GameHudDisplays* displays, HighScoreManager* highScores)
      : noticeText_(noticeText), displays_(displays), highScores_(highScores) {}
  ~NormalGameHud() override;

  // Binds the score, the best score and the level bar (Normal and Timer games).
  void Initialize(ScoreController& score, InGameLevelController& level) override;
  // Keeps the score for the notice only (the mode's loader binds the displays).
  void SetScore(ScoreController& score) { score_ = &score; }
  void PlayGameOverUI() override;
  // A result screen plays in place of the notice (null: the notice again).
  void SetResultScreen(IGameOverUI* screen) { resultScreen_ = screen; }
  // Clears the notice (a restarted game).
  void HideGameOverUI();
  bool GameOverShown() const { return gameOverShown_; }
  GameHudDisplays* Displays() const { return displays_; }

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  void OnGameStart(const GameStartEvent&) { HideGameOverUI(); }
  void OnGameOver(const GameOverEvent& e);

  engine::LocalizedText& noticeText_;
  GameHudDisplays* displays_;
  HighScoreManager* highScores_;
  ScoreController* score_ = nullptr;
  IGameOverUI* resultScreen_ = nullptr;
  bool gameOverShown_ = false;
  bool cleared_ = false;
  bool subscribed_ = false;
};

}  // namespace zolt

#pragma once
#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/modes/GamePlayPorts.h"
#include "engine/scene/Component.h"

namespace engine {
class LocalizedText;
}

namespace zolt {

class GameStartEvent;
class InGameLevelController;
class ScoreController;

// The in-game score and level line, and the minimal game-over notice that stands
// in for the result screen.
class NormalGameHud : public engine::Component, public NormalGamePlayLoader::IScoreDisplay, public IGameOverUI {
 public:
  static constexpr const char* kScoreKey = "hud_score_level";  // {0} score, {1} level
  static constexpr const char* kGameOverKey = "hud_game_over";  // {0} score

  NormalGameHud(engine::LocalizedText& scoreText, engine::LocalizedText& noticeText)
      : scoreText_(scoreText), noticeText_(noticeText) {}
  ~NormalGameHud() override;

  void Initialize(ScoreController& score, InGameLevelController& level) override;
  void PlayGameOverUI() override;
  // Clears the notice (a restarted game).
  void HideGameOverUI();
  bool GameOverShown() const { return gameOverShown_; }

 protected:
  void Awake() override;
  void OnDestroy() override;
  void LateUpdate() override;

 private:
  void OnGameStart(const GameStartEvent&) { HideGameOverUI(); }

  engine::LocalizedText& scoreText_;
  engine::LocalizedText& noticeText_;
  ScoreController* score_ = nullptr;
  InGameLevelController* level_ = nullptr;
  int shownScore_ = -1;
  int shownLevel_ = -1;
  bool gameOverShown_ = false;
  bool subscribed_ = false;
};

}  // namespace zolt

#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "framework/ui/style/Style.h"

namespace engine {
class GameObject;
}

namespace zolt {

class Equipment;
class GameOverTimer;
class GameOverTimerUI;
class HighScoreManager;
class HighScoreTargeter;
class HighScoreUI;
class IScoreTargeter;
class InGameConfig;
class InGameLevelController;
class InGameLevelUI;
class ScoreController;
class ScoreUI;
class TargetScoreUI;

// The labels above the board: the running score, the best score to beat (or the
// target of a target-score game), the level bar and, in the Timer mode, the
// countdown. Built on the game's canvas; the loader binds them once the game is
// continued or laid out.
class GameHudDisplays : public engine::Component {
 public:
  static constexpr const char* kBestKey = "hud_best";
  static constexpr const char* kTargetKey = "hud_target";

  // The top row above the board, shared with what other parts add to it: centres in
  // canvas units from the canvas's top edge and, for the right corner, its right edge.
  static constexpr float kTopRowY = -94;
  // The strip above the board that the top row and the level bar take.
  static constexpr float kTopStripHeight = 240;
  static constexpr engine::Vec2 kScoreBox{280, 110};
  static constexpr engine::Vec2 kPauseButtonSize{style::kMinTouch, style::kMinTouch};
  static constexpr float kPauseButtonX = -(style::margin::kSide + style::kMinTouch / 2);
  // Left of the pause button: the coin counter, or the countdown of a Timer game.
  static constexpr engine::Vec2 kCornerBox{240, 72};
  static constexpr float kCornerBoxX = kPauseButtonX - style::kMinTouch / 2 - style::space::kS - kCornerBox.x / 2;

  enum class Kind { BestScore, TargetScore };
  struct Options {
    Kind kind = Kind::BestScore;
    bool countdown = false;
    const Equipment* equipment = nullptr;
    const InGameConfig* inGameConfig = nullptr;
  };
  struct Parts {
    ScoreUI* score = nullptr;
    HighScoreUI* highScore = nullptr;      // best-score games
    TargetScoreUI* targetScore = nullptr;  // target-score games
    InGameLevelUI* level = nullptr;
    GameOverTimerUI* countdown = nullptr;  // the Timer mode
  };

  // Adds the displays under the canvas object, as children of the object it returns.
  static GameHudDisplays& Build(engine::GameObject& canvas, const Options& options);

  explicit GameHudDisplays(Parts parts);
  ~GameHudDisplays() override;
  const Parts& parts() const { return parts_; }

  // Normal and Timer: the score, the best score, a targeter of the bests (when
  // there are bests to read) and the level bar marking it.
  void InitializeWithHighScore(ScoreController& score, InGameLevelController& level, HighScoreManager* highScores);
  // Target-score games: the score, then the level bar marking the given target.
  void InitializeWithTarget(ScoreController& score, InGameLevelController& level, IScoreTargeter& targeter);
  void InitializeCountdown(GameOverTimer& timer);

  HighScoreTargeter* Targeter() const { return targeter_.get(); }

 private:
  Parts parts_;
  std::unique_ptr<HighScoreTargeter> targeter_;
};

}  // namespace zolt

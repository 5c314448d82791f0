#pragma once
#include "core/environment/IResetWithEnvironment.h"
#include "engine/reactive/Event.h"
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameOverEvent;
class PlayerActInGame;
class ReviveEvent;
class IGamePlayPipeline;
class InGameLevelController;
class ShapeObjectPanel;

// The Timer mode's countdown: each dealt set gets a fresh limit, 0.1 s shorter per
// set from 10 s down to 3 s; when it runs out the game is forced over. Stopped at
// set-up, it runs from the game's start until it runs out or the game ends.
class GameOverTimer : public engine::Component, public IResetWithEnvironment {
 public:
  static constexpr float kMaxSeconds = 10;
  static constexpr float kMinSeconds = 3;

  ~GameOverTimer() override;

  // Keeps the references, listens for deals, the game's start and its end, and
  // registers itself.
  void Initialize(InGameLevelController& levelController, ShapeObjectPanel& tray, IGamePlayPipeline& pipeline);

  float Timer() const { return _timer; }
  int TimerLevel() const { return _timerLevel; }
  bool Running() const { return !_timeout; }
  void ResetTimer();
  void IncreaseTimerLevel();
  void OnEnvironmentReset() override { ResetTimer(); }

 protected:
  void Update() override;
  void OnDestroy() override;

 private:
  void SetTimerValue();
  void OnGameOver(const GameOverEvent&) {
    _timeout = true;
    gameOver_ = true;
  }
  // A rescue (the revive, or an item used in the game-over offer) after a timeout.
  void OnRevive(const ReviveEvent&) { ResumeAfterRescue(); }
  void OnPlayerAct(const PlayerActInGame& e);
  void ResumeAfterRescue();

  InGameLevelController* _inGameLevelController = nullptr;
  IGamePlayPipeline* _gamePlayPipeline = nullptr;
  ShapeObjectPanel* _shapeObjectPanel = nullptr;
  int _timerLevel = 0;
  float _timer = kMaxSeconds;
  bool _timeout = true;
  bool gameOver_ = false;
  bool subscribed_ = false;
  engine::Subscription newShapes_;
  engine::Subscription startPlay_;
};

}  // namespace zolt

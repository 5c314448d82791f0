#pragma once
#include "core/events/GameEvents.h"
#include "engine/scene/Component.h"

namespace zolt {

class HighScoreManager;

// Reports a new overall high score at game over and each rank gained, while the
// player is signed in and debug mode is off. Subscribes when its scene starts.
class LeaderBoardReporter : public engine::Component {
 public:
  ~LeaderBoardReporter() override { OnDestroy(); }
  void SetHighScoreManager(const HighScoreManager* manager) { highScoreManager = manager; }

  void OnGameOver(const GameOverEvent& e);
  void OnRankUp(const RankUpEvent& e);

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  const HighScoreManager* highScoreManager = nullptr;
  bool subscribed_ = false;
};

}  // namespace zolt

#pragma once
#include "core/environment/IResetWithEnvironment.h"
#include "core/scoring/IScoreTargeter.h"
#include "engine/reactive/Subscription.h"

namespace zolt {

class GameEnvironment;
class HighScoreManager;

// The score to beat of a Normal or Timer game: today's best, then the overall best
// once today's is beaten, then none once the overall best is beaten. One per game;
// it lets go of the high-score manager when it is destroyed with its scene.
class HighScoreTargeter : public IScoreTargeter, public IResetWithEnvironment {
 public:
  // Registers itself in the registry and starts at today's best.
  HighScoreTargeter(GameEnvironment& environment, HighScoreManager& highScoreManager);
  HighScoreTargeter(const HighScoreTargeter&) = delete;
  HighScoreTargeter& operator=(const HighScoreTargeter&) = delete;

  int TargetScore() const override { return _targetScore; }
  // Stores the value and tells, every time (also when unchanged).
  void SetTargetScore(int value);
  engine::Event<int>& OnTargetScoreUpdated() override { return _onTargetScoreUpdated; }

  void UpdateTargetScoreToGlobal();
  void RemoveTargetScore() { SetTargetScore(kNoTarget); }
  void OnEnvironmentReset() override;

 private:
  engine::Event<int> _onTargetScoreUpdated;
  int _targetScore = kNoTarget;
  HighScoreManager* _highScoreManager;
  engine::Subscription dailyBroken_;
  engine::Subscription globalBroken_;
};

}  // namespace zolt

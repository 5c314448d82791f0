#pragma once
#include <memory>

#include "core/gameflow/NormalGamePlayLoader.h"
#include "core/scoring/IScoreTargeter.h"

namespace zolt {

class GameHudDisplays;
class NumberGameOverHandler;

// Sets up a target-score game: as a Normal game, without coin blocks, score bonus,
// revive, mission or tutorial; its own game-over handler; the level bar marks the
// template's fixed target.
class NumberGamePlayLoader : public GamePlayLoader {
 public:
  // The template's target for the whole game; it never changes.
  class TargetScoreManager : public IScoreTargeter {
   public:
    explicit TargetScoreManager(int targetScore) : _targetScore(targetScore) {}
    int TargetScore() const override { return _targetScore; }
    engine::Event<int>& OnTargetScoreUpdated() override { return _onTargetScoreUpdated; }

   private:
    int _targetScore;
    engine::Event<int> _onTargetScoreUpdated;
  };

  struct Parts : NormalGamePlayLoader::Parts {
    NumberGameOverHandler* numberGameOverHandler = nullptr;
    GameHudDisplays* displays = nullptr;  // may be null
  };

  explicit NumberGamePlayLoader(Parts parts);
  ~NumberGamePlayLoader() override;

  void SetupBeforeLoad() override;
  void SetupAfterLoad() override;

  InGameLevelController& LevelController() const { return *levelController_; }
  const TargetScoreManager* Targeter() const { return targeter_.get(); }

 private:
  Parts p_;
  std::unique_ptr<InGameLevelController> levelController_;
  std::unique_ptr<TargetScoreManager> targeter_;
};

}  // namespace zolt

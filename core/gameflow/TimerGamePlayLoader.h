#pragma once
#include <memory>

#include "core/gameflow/NormalGamePlayLoader.h"

namespace zolt {

class GameHudDisplays;
class GameOverTimer;

// Sets up a Timer game: a Normal game without coin blocks, score bonus, revive,
// mission or tutorial, played against a countdown per dealt set that forces the
// game over when it runs out. The turns are those of the Normal loop, so that
// the game deals, clears lines and ends.
class TimerGamePlayLoader : public GamePlayLoader {
 public:
  struct Parts : NormalGamePlayLoader::Parts {
    GameOverTimer* gameOverTimer = nullptr;
    GameHudDisplays* displays = nullptr;  // may be null
  };

  explicit TimerGamePlayLoader(Parts parts);
  ~TimerGamePlayLoader() override;

  void SetupBeforeLoad() override;
  void SetupAfterLoad() override;

  InGameLevelController& LevelController() const { return *levelController_; }

 private:
  Parts p_;
  std::unique_ptr<InGameLevelController> levelController_;
};

}  // namespace zolt

#pragma once
#include <functional>

#include "engine/scene/Component.h"

namespace zolt {

class GameEnvironment;

// Saves the game in progress when the app goes to the background or quits, while
// the board is at rest: in play (INGAME) or in the pause menu (PAUSE); never on the
// result screen, during a rescue offer or during the in-game tutorial.
class GameSaver : public engine::Component {
 public:
  // True while the in-game tutorial runs; none: never.
  void SetTutorialHandler(std::function<bool()> tutorialRunning) { _tutorialHandler = std::move(tutorialRunning); }

  // Saves when the location allows it; true when it saved.
  bool TrySave();

  void OnApplicationPause(bool paused) override;
  void OnApplicationQuit() override;

 protected:
  void Awake() override;

 private:
  GameEnvironment* _gameEnvironment = nullptr;
  std::function<bool()> _tutorialHandler;
};

}  // namespace zolt

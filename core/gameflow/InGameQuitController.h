#pragma once
#include "engine/reactive/Event.h"

namespace zolt {

// The shared way out of a game: the game controller listens to both events.
class InGameQuitController {
 public:
  // The run's instance.
  static InGameQuitController& Instance();

  void ReturnToHome() { OnReturnToHome.Invoke(); }
  void CompleteGame() { OnGameDone.Invoke(); }

  engine::Event<> OnReturnToHome;
  engine::Event<> OnGameDone;
};

}  // namespace zolt

#pragma once
#include "engine/async/Task.h"

namespace engine {
class Engine;
}

namespace zolt {

// The app's road into a Normal game until the home side exists: boots the records,
// sets up the game opener and opens Normal 0, continuing its saved game if any.
class NormalGameApp {
 public:
  static constexpr int kTemplateIndex = 0;

  // Registers the play scene.
  static void Register(engine::Engine& engine);
  // Opens the game as the game controller would (HOME, open, INGAME); false (back
  // at HOME, with the error logged) when it could not be opened.
  static engine::Task<bool> Start(bool isNew = false);
};

}  // namespace zolt

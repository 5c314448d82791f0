#pragma once
#include <vector>

#include "core/modes/GamePlayPorts.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameOverInterrupter;

// Asks a game's rescues in scene order while the app is at OVER_INTERRUPT; the
// first that saves the game ends the round. With none listed it answers false.
class GameOverInterruptController : public engine::Component, public IGameOverInterruptController {
 public:
  std::vector<GameOverInterrupter*> interrupters;

  engine::Task<bool> Interrupt() override;
};

}  // namespace zolt

#pragma once
#include "engine/async/Task.h"

namespace zolt {

// What the turn loop's states need of the game's parts, each reduced to the one
// call the state makes, so the loop can run over stand-ins.

// The tray: deals a new set when every slot is empty.
class ITrayDealer {
 public:
  virtual ~ITrayDealer() = default;
  virtual void LoadNewRandomShapes() = 0;
};

// Whether any tray shape still fits.
class IProgressChecker {
 public:
  virtual ~IProgressChecker() = default;
  virtual engine::Task<bool> CanProgressMore() = 0;
};

// The rescue offers of a game that cannot go on; true when one saved it.
class IGameOverInterruptController {
 public:
  virtual ~IGameOverInterruptController() = default;
  virtual engine::Task<bool> Interrupt() = 0;
};

// The board's game-over animation.
class IGameOverSequencePlayer {
 public:
  virtual ~IGameOverSequencePlayer() = default;
  virtual engine::Task<> Play() = 0;
};

// The mode's game-over display.
class IGameOverUI {
 public:
  virtual ~IGameOverUI() = default;
  virtual void PlayGameOverUI() = 0;
};

// The drag input's drop gate: open only while the loop waits for the player.
class IDropGate {
 public:
  virtual ~IDropGate() = default;
  virtual void SetAcceptingDrops(bool accepting) = 0;
};

}  // namespace zolt

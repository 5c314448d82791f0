#pragma once
#include "engine/reactive/Event.h"

namespace zolt {

struct GameTemplate;

// The home side's requests for a game, as the game switch sees them. The home
// side implements it (it may show an ad first); the game switch listens to
// OnStartGame and opens the game.
class IGameStartChannel {
 public:
  virtual ~IGameStartChannel() = default;

  // Fire and forget: returns before the game opens. newGame false continues the
  // saved game of the template when there is one.
  virtual void StartGame(const GameTemplate& gameTemplate, bool newGame) = 0;

  engine::Event<const GameTemplate&, bool> OnStartGame;
};

}  // namespace zolt

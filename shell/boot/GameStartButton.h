#pragma once
#include "engine/scene/Component.h"

namespace engine {
class Button;
}

namespace zolt {

class IGameStartChannel;
struct GameTemplate;

// A home button that asks for a game: its click hands the template to the start
// channel. Sits on the button's object.
class GameStartButton : public engine::Component {
 public:
  GameStartButton(IGameStartChannel* gameStartController, const GameTemplate* gameTemplate, bool newGame)
      : _gameStartController(gameStartController), gameTemplate(gameTemplate), newGame(newGame) {}

  void Click();
  bool NewGame() const { return newGame; }
  void SetNewGame(bool value) { newGame = value; }

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  IGameStartChannel* _gameStartController;
  const GameTemplate* gameTemplate;
  bool newGame;
  engine::Button* _button = nullptr;
  int _listener = 0;
};

}  // namespace zolt

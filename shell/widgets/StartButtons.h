#pragma once
#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace zolt {

class GameStartButton;

// Keeps the play button's new-game flag true exactly while no Normal game is saved
// to continue. Looked at again each time the app is back at the home, so that a
// flag from before a game never throws away the game it saved.
class StartButtons : public engine::Component {
 public:
  explicit StartButtons(GameStartButton* playButton) : playButton(playButton) {}

  GameStartButton* playButton;

  void Refresh();

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::Subscription _placement;
};

}  // namespace zolt

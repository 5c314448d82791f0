#pragma once
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// Base of what tells trophies to play (the level display of a game, the preview's
// timer); trophies and backgrounds subscribe to PlayTrophy.
class TrophyAnimationInvoker : public engine::Component {
 public:
  engine::Event<> PlayTrophy;

  // Raises PlayTrophy when anything listens.
  void InvokeTrophyAnimation() {
    if (PlayTrophy.HasSubscribers()) PlayTrophy.Invoke();
  }

 protected:
  TrophyAnimationInvoker() = default;
};

}  // namespace zolt

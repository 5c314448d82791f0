#pragma once
#include "core/events/GameCompletePayload.h"
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// The mode's game-over component: settles a game that ended (Handle) or that the
// player abandoned by restarting it from the pause menu (HandleRestartOver).
class GameOverHandler : public engine::Component {
 public:
  // The result screen of the mode listens; it gets its own copy.
  engine::Event<const GameCompletePayload&> OnGameComplete;

  virtual void Handle() = 0;
  virtual void HandleRestartOver() = 0;

 protected:
  void InvokeOnGameComplete(const GameCompletePayload& payload) {
    if (!OnGameComplete.HasSubscribers()) return;
    const GameCompletePayload copy = payload;
    OnGameComplete.Invoke(copy);
  }
};

}  // namespace zolt

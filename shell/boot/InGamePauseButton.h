#pragma once
#include "engine/reactive/Event.h"
#include "engine/scene/Component.h"

namespace zolt {

// On the in-game pause button: usable only while the location is INGAME (not on
// the result, not while paused, not over a game-over step).
class InGamePauseButton : public engine::Component {
 protected:
  void Start() override;
  void OnDestroy() override { _subscription = {}; }

 private:
  engine::Subscription _subscription;
};

}  // namespace zolt

#pragma once
#include <functional>

#include "core/events/GameEvents.h"
#include "engine/scene/Component.h"

namespace zolt {

class StepCounter;

// Tells the event bus when the player leaves the app in the middle of a game
// (GameQuitEvent) and when the player comes back (GameContinueEvent).
class GameQuitEventTracker : public engine::Component {
 public:
  // tutorialRunning may be empty: no tutorial then.
  GameQuitEventTracker(const StepCounter* stepCounter, std::function<bool()> tutorialRunning)
      : _stepCounter(stepCounter), _tutorialRunning(std::move(tutorialRunning)) {}

  void OnApplicationFocus(bool focused) override;

 protected:
  void Start() override;
  void OnDisable() override;

 private:
  void OnReturnToHome(const ReturnToHomeEvent&) { SendQuit(); }
  void SendQuit();
  void SendContinue();

  const StepCounter* _stepCounter;
  std::function<bool()> _tutorialRunning;
  bool _subscribed = false;
};

}  // namespace zolt

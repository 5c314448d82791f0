#pragma once
#include "engine/async/Task.h"
#include "engine/scene/Component.h"
#include "framework/time/DateTime.h"

namespace zolt {

// Tells the daily features that the calendar day changed while the app runs: polls
// the game's date every 30 s and broadcasts DayPassedEvent when it differs from the
// date of the previous poll (backwards too, as a debug date can go back). The first
// poll, when its scene starts, never broadcasts. One checker runs per app run; its
// poll goes on for the rest of the run, also after the component is gone.
class DayPassedChecker : public engine::Component {
 public:
  static constexpr int kPollIntervalMs = 30000;

  void Start() override;

 private:
  // Keeps its own date: it must not touch the component, which may be gone.
  static engine::Task<> Poll(Korvi::DateTime lastDateTime);
};

}  // namespace zolt

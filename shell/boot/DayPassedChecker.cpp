#include "shell/boot/DayPassedChecker.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/async/Awaiters.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

void DayPassedChecker::Start() { Poll(Korvi::KorviDateTime::Today()).Forget(); }

engine::Task<> DayPassedChecker::Poll(Korvi::DateTime lastDateTime) {
  for (;;) {
    const Korvi::DateTime today = Korvi::KorviDateTime::Today();
    if (today.Date() != lastDateTime.Date()) EventBroadcaster::Broadcast(DayPassedEvent());
    lastDateTime = today;
    // Real time: a paused game (time scale 0) still notices midnight, and a wait that
    // spans a sleep ends at the first frame after it.
    co_await engine::Delay(kPollIntervalMs, engine::DelayType::Unscaled);
  }
}

}  // namespace zolt

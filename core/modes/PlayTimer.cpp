/*
 * Adds up frame times in a static counter that a game over sets back to zero and the save carries
 * across sessions. StartTime is not saved, so it tells when Initialize last ran.
 */
#include "core/modes/PlayTimer.h"

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "engine/core/Time.h"
#include "framework/time/KorviDateTime.h"

namespace zolt {

float PlayTimer::Timer = 0;
Korvi::DateTime PlayTimer::StartTime;

// OnDestroy may already have run by now; the subscribed_ flag makes the second call do nothing.
PlayTimer::~PlayTimer() { OnDestroy(); }

void PlayTimer::Initialize() {
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register(*this);
  if (!subscribed_) {
    EventBroadcaster::Subscribe<GameOverEvent>(this, &PlayTimer::OnGameOver);
    subscribed_ = true;
  }
  StartTime = Korvi::KorviDateTime::Now();
}

void PlayTimer::Update() { Timer += engine::Time::deltaTime(); }

void PlayTimer::OnGameOver(const GameOverEvent&) { Timer = 0; }

void PlayTimer::OnDestroy() {
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameOverEvent>(this, &PlayTimer::OnGameOver);
  subscribed_ = false;
}

Korvi::Save::SaveDict PlayTimer::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Set("t", Timer);
  return d;
}

void PlayTimer::Load(const Korvi::Save::SaveDict* saveData) {
  // With no save data, or data without "t", the counter keeps its present value and is not reset.
  if (!saveData) return;
  if (auto t = saveData->GetSingle("t")) Timer = *t;
}

}  // namespace zolt

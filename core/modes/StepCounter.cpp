/*
 * Counts placements in a stored integer made on first need, since its key includes the game's
 * serial. Start, ResetCount and Load bind it before use; the placement and game-over handlers rely
 * on Start having done so.
 */
#include "core/modes/StepCounter.h"

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/placing/PlacingPayload.h"
#include "engine/core/Log.h"

namespace zolt {

// OnDestroy may already have run; subscribed_ is false by then, so the second pass skips the
// unsubscribe.
StepCounter::~StepCounter() { OnDestroy(); }

void StepCounter::Bind() {
  if (_stepCount) return;
  GameEnvironment* env = GameEnvironment::Get(*this);
  // Without an environment the count still exists, under the bare prefix.
  if (!env) engine::Log::Error("StepCounter :: no GameEnvironment above the counter");
  _stepCount.emplace(kKeyPrefix + (env ? env->GameSerial : std::string()), 0);
}

void StepCounter::Start() {
  // The serial is set by now.
  Bind();
  placingSub_ = placingDone_.Subscribe([this](const PlacingPayload&) { _stepCount->SetValue(_stepCount->Value() + 1); });
  if (!subscribed_) {
    EventBroadcaster::Subscribe<GameOverEvent>(this, &StepCounter::OnGameOver);
    subscribed_ = true;
  }
}

void StepCounter::ResetCount() {
  Bind();
  _stepCount->SetValue(0);
}

Korvi::Save::SaveDict StepCounter::GetSaveData() {
  Korvi::Save::SaveDict d;
  d.Append("count", static_cast<int32_t>(StepCount()));
  return d;
}

void StepCounter::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  const auto count = saveData->GetInt32("count");
  // A missing or negative count keeps the stored value, while 0 overwrites it.
  if (!count || *count < 0) return;
  Bind();
  _stepCount->SetValue(*count);
}

void StepCounter::OnGameOver(const GameOverEvent&) { _stepCount->SetValue(0); }

void StepCounter::OnDestroy() {
  placingSub_.Dispose();
  if (!subscribed_) return;
  EventBroadcaster::Unsubscribe<GameOverEvent>(this, &StepCounter::OnGameOver);
  subscribed_ = false;
}

}  // namespace zolt

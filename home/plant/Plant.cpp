/*
 * Moves the plant between moods and turns waterings into growth points and a level.
 * InitializeStates builds three lists of guarded transitions, and Water, Wither and Recover each
 * run one of them through Raise. A watering transition first calls WateredHandler, which picks a
 * rate and hands it to Grow, and then changes the mood, so OnGrow goes out ahead of
 * OnStateChanged.
 */
#include "home/plant/Plant.h"

#include <algorithm>

#include "home/plant/PlantClock.h"

namespace zolt {

using Korvi::DateTime;

Korvi::TimeSpan PlantClock::GetAutoTransitionTimeSpan(PlantState state) {
  // In debug mode each state lasts the same 3 plant hours, which is 9 s.
  if (_isDebug) return GetHours(3);
  switch (state) {
    case PlantState::Satisfied: return GetHours(18);
    case PlantState::Thirsty: return GetHours(48);
    default: return GetHours(3);
  }
}

Plant::Plant(const PlantData& data)
    : Name(data.name),
      GrowthLevel(data.growthLevel),
      CurrentState(data.state),
      LastWateredTime(data.lastWateredTime),
      StateChangedTime(data.stateChangedTime),
      GrowthPoint(data.growthPoint) {
  _growthBooster = 1;
  InitializeStates();
}

PlantData Plant::ToData() const {
  PlantData d;
  d.name = Name;
  d.growthLevel = GrowthLevel;
  d.growthPoint = GrowthPoint;
  d.state = CurrentState;
  d.lastWateredTime = LastWateredTime;
  d.stateChangedTime = StateChangedTime;
  return d;
}

void Plant::InitializeStates() {
  auto watered = [this](const DateTime& t) { WateredHandler(t); };
  // Dry and Recovering have no entry here: watering them raises OnWater and changes nothing else.
  _onWatered = {[this](State, const DateTime&) { OnWater.Invoke(); },
                GetTransition(State::Happy, State::Happy, watered),
                GetTransition(State::Perfect, State::Happy, watered),
                GetTransition(State::Satisfied, State::Happy, watered),
                GetTransition(State::Thirsty, State::Happy, watered)};
  _onWither = {GetTransition(State::Thirsty, State::Dry, nullptr), GetTransition(State::Satisfied, State::Thirsty, nullptr),
               GetTransition(State::Perfect, State::Satisfied, nullptr), GetTransition(State::Happy, State::Perfect, nullptr)};
  _onRecover = {GetTransition(State::Recovering, State::Thirsty, nullptr),
                GetTransition(State::Dry, State::Recovering, nullptr)};
}

Plant::InternalEvent Plant::GetTransition(State from, State to, std::function<void(const DateTime&)> callback) {
  return [this, from, to, callback = std::move(callback)](State state, const DateTime& time) {
    if (state != from) return;
    // The callback must run before the mood changes: WateredHandler switches on CurrentState, and
    // once that is Happy the rate would be 0.
    if (callback) callback(time);
    CurrentState = to;
    StateChangedTime = time;
    OnStateChanged.Invoke(from, to);
  };
}

void Plant::Raise(const std::vector<InternalEvent>& handlers, const DateTime& time) {
  // Copied because the handlers change CurrentState while the loop runs.
  const State state = CurrentState;
  for (const InternalEvent& h : handlers) h(state, time);
}

void Plant::WateredHandler(const DateTime& time) {
  float rate = 0;
  switch (CurrentState) {
    case State::Perfect:
      // One point for every 3 plant hours since the last watering: 4.5 hours give 1.5.
      rate = static_cast<float>((time - LastWateredTime).TotalHours()) /
             static_cast<float>(PlantClock::GetHours(3).TotalHours());
      break;
    case State::Satisfied:
    case State::Thirsty: rate = 2; break;
    default: rate = 0; break;
  }
  Grow(rate);
  LastWateredTime = time;
}

void Plant::Grow(float rate) {
  const int previous = GrowthLevel;
  // A clock set back can make a Perfect watering look negative: it never shrinks the plant.
  GrowthPoint = std::clamp(_growthBooster * rate + GrowthPoint, 0.0f, GrowthPointMax);
  GrowthLevel = GetGrowthLevel(GrowthPoint);
  OnGrow.Invoke(previous, GrowthLevel);
}

// Counts the thresholds reached: 7 points pass 3 and 6, so the level is 2. At 61 points all nine
// are passed, which is the top level.
int Plant::GetGrowthLevel(float points) {
  static constexpr float kThresholds[] = {3, 6, 11, 17, 24, 32, 41, 51, 61};
  int level = 0;
  for (float t : kThresholds)
    if (points >= t) ++level;
  return level;
}

}  // namespace zolt

#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/Event.h"
#include "framework/time/DateTime.h"
#include "home/plant/PlantData.h"

namespace zolt {

// The one potted plant: its mood, its growth and the transitions between moods.
// Timed transitions are driven from outside (PlantController) with the exact
// moment they fell due; player actions with the current time.
class Plant {
 public:
  using State = PlantState;
  static constexpr float GrowthPointMax = 62;
  // Handlers of one raise all see the state from before it, so one raise moves
  // the plant at most one step.
  using InternalEvent = std::function<void(State, const Korvi::DateTime&)>;

  explicit Plant(const PlantData& data);
  Plant(const Plant&) = delete;
  Plant& operator=(const Plant&) = delete;

  std::string Name;
  int GrowthLevel = 0;
  State CurrentState = State::Perfect;
  Korvi::DateTime LastWateredTime;
  Korvi::DateTime StateChangedTime;
  float GrowthPoint = 0;

  bool IsGrowthLevelMax() const { return GrowthLevel > 8; }
  bool IsState(int mask) const { return (mask & static_cast<int>(CurrentState)) != 0; }
  bool IsState(State s) const { return IsState(static_cast<int>(s)); }

  void Water(const Korvi::DateTime& time) { Raise(_onWatered, time); }
  void Wither(const Korvi::DateTime& time) { Raise(_onWither, time); }
  void Recover(const Korvi::DateTime& time) { Raise(_onRecover, time); }

  static int GetGrowthLevel(float points);
  PlantData ToData() const;

  // A watering was asked for (whatever came of it).
  engine::Event<> OnWater;
  engine::Event<State, State> OnStateChanged;
  // On every counted watering, also when the level stayed.
  engine::Event<int, int> OnGrow;

 private:
  void InitializeStates();
  InternalEvent GetTransition(State from, State to, std::function<void(const Korvi::DateTime&)> callback);
  void WateredHandler(const Korvi::DateTime& time);
  void Grow(float rate);
  void Raise(const std::vector<InternalEvent>& handlers, const Korvi::DateTime& time);

  float _growthBooster = 1;
  std::vector<InternalEvent> _onWatered, _onWither, _onRecover;
};

}  // namespace zolt

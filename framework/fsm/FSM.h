#pragma once
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/scene/Component.h"
#include "framework/fsm/State.h"
#include "framework/fsm/Transition.h"

namespace Korvi {

// A state machine driven by named events. Events only choose the next state; the
// switch happens in the next per-frame step, at most one per frame.
class FSM : public engine::Component {
 public:
  static constexpr std::string_view FINISHED = "FINISHED";

  // Set-up. States are not owned. Adding a state again forgets its transitions.
  void AddStates(std::span<State* const> states);
  void AddStates(std::initializer_list<State*> states) { AddStates(std::span<State* const>(states.begin(), states.size())); }
  // Throws std::out_of_range when from was never added.
  void AddTransition(State* from, State* to, std::string eventString);
  void AddGlobalTransition(State* to, std::string eventString);

  // Ignored while running; the initial state's OnEnter runs before this returns.
  void StartRunning(State* initialState);
  void StopRunning();
  // Global transitions first, then the current state's; the first equal name wins.
  // A match that leads to the current state is ignored and keeps a pending switch.
  // Throws std::out_of_range when no global transition matches and the current
  // state was never added (or the machine never started).
  void Event(std::string_view eventString);

  bool IsRunning() const { return isRunning_; }
  State* CurrentState() const { return currentState_; }
  State* NextState() const { return nextState_; }

  // The per-frame step; the engine calls it through Update.
  void Step();

 protected:
  void Update() override { Step(); }
  void OnDisable() override;

 private:
  void Select(State* to);

  State* currentState_ = nullptr;
  State* nextState_ = nullptr;
  std::unordered_map<State*, std::vector<Transition>> transitions_;
  std::vector<Transition> globalTransition_;
  bool isRunning_ = false;
};

}  // namespace Korvi

#include "framework/fsm/FSM.h"

#include <stdexcept>

namespace Korvi {

void FSM::AddStates(std::span<State* const> states) {
  for (State* s : states) {
    transitions_[s] = {};
    s->LinkFSM(this);
  }
}

void FSM::AddTransition(State* from, State* to, std::string eventString) {
  auto it = transitions_.find(from);
  if (it == transitions_.end()) throw std::out_of_range("FSM: transition from a state that was never added");
  it->second.emplace_back(to, std::move(eventString));
}

void FSM::AddGlobalTransition(State* to, std::string eventString) {
  globalTransition_.emplace_back(to, std::move(eventString));
}

void FSM::StartRunning(State* initialState) {
  if (isRunning_) return;
  currentState_ = initialState;
  nextState_ = initialState;
  isRunning_ = true;
  initialState->OnEnter();
}

void FSM::StopRunning() {
  if (!isRunning_) return;
  isRunning_ = false;
  currentState_->OnExit();
}

void FSM::Event(std::string_view eventString) {
  for (const Transition& t : globalTransition_) {
    if (t.EventString() == eventString) {
      Select(t.To());
      return;
    }
  }
  auto it = transitions_.find(currentState_);
  if (it == transitions_.end()) throw std::out_of_range("FSM: event while the current state was never added");
  for (const Transition& t : it->second) {
    if (t.EventString() == eventString) {
      Select(t.To());
      return;
    }
  }
}

void FSM::Select(State* to) {
  // An event that leads to the state already current is ignored: it must not
  // cancel a switch another event has already chosen (a forced game over arriving
  // while the interrupt check has decided would otherwise stall the turn loop).
  if (to == currentState_) return;
  nextState_ = to;
}

void FSM::Step() {
  if (!isRunning_) return;
  if (nextState_ != currentState_) {
    // An event raised inside OnExit is matched against the old state and waits for
    // the next frame, like one raised inside OnEnter or OnUpdate.
    State* next = nextState_;
    currentState_->OnExit();
    currentState_ = next;
    currentState_->OnEnter();
  }
  currentState_->OnUpdate();
}

void FSM::OnDisable() { StopRunning(); }

}  // namespace Korvi

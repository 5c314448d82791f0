/*
 * Lets a state raise events on its machine, which must have been linked first, as FSM::AddStates
 * does.
 */
#include "framework/fsm/State.h"

#include <stdexcept>

#include "framework/fsm/FSM.h"

namespace Korvi {

void State::FSMEvent(const std::string& eventString) {
  if (!fsm_) throw std::logic_error("state raised an event before it was added to a machine");
  fsm_->Event(eventString);
}

void State::Finish() { FSMEvent(std::string(Korvi::FSM::FINISHED)); }

}  // namespace Korvi

#pragma once
#include <string>

namespace Korvi {

class State;

// An edge of the state machine: the target state and the event that fires it.
class Transition {
 public:
  Transition(State* to, std::string eventString) : to_(to), eventString_(std::move(eventString)) {}
  State* To() const { return to_; }
  const std::string& EventString() const { return eventString_; }

 private:
  State* to_;
  std::string eventString_;
};

}  // namespace Korvi

#pragma once
#include <string>

namespace Korvi {

class FSM;

// One state of an FSM. A plain object owned by whoever builds the machine; it must
// outlive the machine's use of it.
class State {
 public:
  virtual ~State() = default;

  virtual void OnEnter() {}
  virtual void OnUpdate() {}
  virtual void OnExit() {}

  Korvi::FSM* FSM() const { return fsm_; }
  void LinkFSM(Korvi::FSM* fsm) { fsm_ = fsm; }

 protected:
  void FSMEvent(const std::string& eventString);
  // Raises the conventional completion event.
  void Finish();

 private:
  Korvi::FSM* fsm_ = nullptr;
};

}  // namespace Korvi

/*
 * Runs a state machine frame by frame and compares the calls its states receive. Probe states
 * write to a journal shared by the fixture, and Take empties it, so each check sees just what
 * happened since the last one. An event merely chooses the next state; the switch itself happens
 * in the following frame, as exit, enter and update. States have to be added before transitions
 * from them can be.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "framework/fsm/FSM.h"

namespace zolt_test {
namespace {

using Korvi::FSM;
using Korvi::State;

// Records its calls in a shared journal; hooks let a test raise events from inside.
struct Probe : State {
  Probe(std::string n, std::vector<std::string>* j) : name(std::move(n)), journal(j) {}
  // The entry is written before the hook runs, so the journal shows the call ahead of anything the
  // hook causes.
  void OnEnter() override {
    journal->push_back(name + ".enter");
    if (onEnter) onEnter(*this);
  }
  void OnUpdate() override {
    journal->push_back(name + ".update");
    if (onUpdate) onUpdate(*this);
  }
  void OnExit() override {
    journal->push_back(name + ".exit");
    if (onExit) onExit(*this);
  }
  // Lets a hook, which is a lambda outside the state, raise an event as the state itself would.
  void Raise(const std::string& e) { FSMEvent(e); }
  void Done() { Finish(); }
  std::string name;
  std::vector<std::string>* journal;
  std::function<void(Probe&)> onEnter, onUpdate, onExit;
};

class FSMTest : public ::testing::Test {
 protected:
  void Frame() { engine_.Frame(1.0 / 60); }
  std::vector<std::string> Take() { return std::exchange(journal_, {}); }

  // States outlive the engine, whose shutdown may still stop the machine.
  std::vector<std::string> journal_;
  // Must stay declared above engine_: members are destroyed in reverse order, so the engine goes
  // first.
  Probe a_{"A", &journal_}, b_{"B", &journal_}, c_{"C", &journal_};
  engine::Engine engine_{engine::EngineConfig{"", 1}};
  FSM& fsm_ = engine_.CreateObject("fsm").AddComponent<FSM>();
};

TEST_F(FSMTest, StartEntersAtOnceAndUpdatesFromTheNextStep) {
  fsm_.AddStates({&a_, &b_});
  EXPECT_EQ(a_.FSM(), &fsm_);
  fsm_.StartRunning(&a_);
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.update"}));
  fsm_.StartRunning(&b_);  // ignored while running
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.update"}));
  EXPECT_EQ(fsm_.CurrentState(), &a_);
}

// The event alone calls nothing. The frame then leaves A, enters B and updates B, so no frame
// passes without an update.
TEST_F(FSMTest, SwitchHappensAtTheNextStepThenUpdatesTheNewState) {
  fsm_.AddStates({&a_, &b_});
  fsm_.AddTransition(&a_, &b_, "go");
  fsm_.StartRunning(&a_);
  Take();
  fsm_.Event("go");
  EXPECT_TRUE(Take().empty());
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "B.enter", "B.update"}));
}

// Both transitions match "go"; the global one leads to C and the state's own to B.
TEST_F(FSMTest, GlobalTransitionWinsOverTheStatesOwn) {
  fsm_.AddStates({&a_, &b_, &c_});
  fsm_.AddTransition(&a_, &b_, "go");
  fsm_.AddGlobalTransition(&c_, "go");
  fsm_.StartRunning(&a_);
  fsm_.Event("go");
  Frame();
  EXPECT_EQ(fsm_.CurrentState(), &c_);
}

// "toB" selects B, "toC" replaces it with C, and the last two events match nothing for A and leave
// that choice alone.
TEST_F(FSMTest, LastMatchingEventOfAFrameDecides) {
  fsm_.AddStates({&a_, &b_, &c_});
  fsm_.AddTransition(&a_, &b_, "toB");
  fsm_.AddTransition(&a_, &c_, "toC");
  fsm_.AddTransition(&a_, &a_, "stay");
  fsm_.AddTransition(&b_, &a_, "back");  // never consulted: matching uses the current state
  fsm_.StartRunning(&a_);
  Take();
  fsm_.Event("toB");
  fsm_.Event("toC");
  fsm_.Event("back");
  fsm_.Event("unknown");
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "C.enter", "C.update"})) << "B is never entered";
}

// An event back to the current state is ignored: alone it switches nothing, and it
// leaves a pending switch in place, whether it matched globally or not (a forced
// game over during the interrupt check must not undo its decision).
TEST_F(FSMTest, AnEventBackToTheCurrentStateIsIgnored) {
  fsm_.AddStates({&a_, &b_});
  fsm_.AddTransition(&a_, &b_, "toB");
  fsm_.AddTransition(&a_, &a_, "stay");
  fsm_.AddGlobalTransition(&a_, "force");
  fsm_.StartRunning(&a_);
  fsm_.Event("stay");
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter", "A.update"}));
  fsm_.Event("toB");
  fsm_.Event("stay");
  fsm_.Event("force");
  EXPECT_EQ(fsm_.NextState(), &b_);
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "B.enter", "B.update"}));
}

// Frame by frame: A finishes during its update, so the first frame still belongs to A. The second
// switches to B, whose OnEnter raises "next", yet B gets its update before the third frame moves
// on to C.
TEST_F(FSMTest, EventsRaisedInsideStatesWaitForTheNextFrame) {
  fsm_.AddStates({&a_, &b_, &c_});
  fsm_.AddTransition(&a_, &b_, FSM::FINISHED.data());
  fsm_.AddTransition(&b_, &c_, "next");
  fsm_.AddTransition(&a_, &c_, "fromExit");
  a_.onUpdate = [](Probe& p) { p.Done(); };
  b_.onEnter = [](Probe& p) { p.Raise("next"); };
  fsm_.StartRunning(&a_);
  Take();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.update"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "B.enter", "B.update"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit", "C.enter", "C.update"}));
}

// During OnExit the current state is still A, so "late" matches A's transition to C. That choice
// survives the switch to B, and the next frame moves on to C although B has no transition for
// "late".
TEST_F(FSMTest, EventRaisedInOnExitIsMatchedAgainstTheOldStateNextFrame) {
  fsm_.AddStates({&a_, &b_, &c_});
  fsm_.AddTransition(&a_, &b_, "go");
  fsm_.AddTransition(&a_, &c_, "late");
  a_.onExit = [](Probe& p) { p.Raise("late"); };
  fsm_.StartRunning(&a_);
  fsm_.Event("go");
  Take();
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.exit", "B.enter", "B.update"}));
  Frame();
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.exit", "C.enter", "C.update"}));
}

// Finish raises the event "FINISHED", so the lower-case name matches nothing and A stays.
TEST_F(FSMTest, FinishIsExactlyFinishedAndNamesAreCaseSensitive) {
  fsm_.AddStates({&a_, &b_});
  fsm_.AddTransition(&a_, &b_, "FINISHED");
  fsm_.StartRunning(&a_);
  fsm_.Event("finished");
  Frame();
  EXPECT_EQ(fsm_.CurrentState(), &a_);
  a_.Done();
  Frame();
  EXPECT_EQ(fsm_.CurrentState(), &b_);
}

TEST_F(FSMTest, StopAndDisable) {
  fsm_.AddStates({&a_, &b_});
  fsm_.StopRunning();
  EXPECT_TRUE(Take().empty()) << "stopping a stopped machine calls no exit";
  fsm_.StartRunning(&a_);
  fsm_.StopRunning();
  EXPECT_EQ(Take(), (std::vector<std::string>{"A.enter", "A.exit"}));
  Frame();
  EXPECT_TRUE(Take().empty());
  // Restart from another state; disabling stops, enabling does not restart.
  fsm_.StartRunning(&b_);
  // Disabling ends the run like StopRunning, including the exit call.
  fsm_.SetEnabled(false);
  EXPECT_EQ(Take(), (std::vector<std::string>{"B.enter", "B.exit"}));
  fsm_.SetEnabled(true);
  Frame();
  EXPECT_TRUE(Take().empty());
  EXPECT_FALSE(fsm_.IsRunning());
}

TEST_F(FSMTest, AddingAStateAgainForgetsItsTransitions) {
  fsm_.AddStates({&a_, &b_});
  fsm_.AddTransition(&a_, &b_, "go");
  // Adding A a second time replaces its entry with an empty one, so "go" no longer leads anywhere.
  fsm_.AddStates({&a_});
  fsm_.StartRunning(&a_);
  fsm_.Event("go");
  Frame();
  EXPECT_EQ(fsm_.CurrentState(), &a_);
}

// Nothing is added to the machine here. A transition from an unknown state throws, and so does an
// event that needs the current state's transitions. Global transitions are looked at first, so
// their match returns before that lookup.
TEST_F(FSMTest, UnknownStatesAreProgrammingErrors) {
  EXPECT_THROW(fsm_.AddTransition(&a_, &b_, "go"), std::out_of_range);
  EXPECT_THROW(fsm_.Event("go"), std::out_of_range) << "never started";
  fsm_.AddGlobalTransition(&b_, "global");
  EXPECT_NO_THROW(fsm_.Event("global")) << "a global match needs no current state";
}

}  // namespace
}  // namespace zolt_test

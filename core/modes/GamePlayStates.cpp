/*
 * Implements what each state does on entry and how it reports the outcome. Short work finishes
 * inside OnEnter; awaited work runs in a detached Run that carries the entry number it was started
 * with. OnExit raises that number, so a late result can tell that its entry is over and stays
 * silent. WaitPlayerAction works differently: it is driven by a broadcast event and holds its
 * subscription and the drop gate only between entry and exit.
 */
#include "core/modes/GamePlayStates.h"

#include <exception>

#include "core/environment/GamePlacementStack.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/modes/StepProcessor.h"
#include "core/modes/StepProcessorGroup.h"
#include "engine/core/Log.h"
#include "framework/fsm/FSM.h"

namespace zolt {

namespace {

// The machine's lifetime: work awaited by a state stops when the machine goes.
engine::CancellationToken Lifetime(const Korvi::State& s) {
  // A state not yet attached to a machine gets a default token instead of a null access.
  return s.FSM() ? s.FSM()->LifetimeToken() : engine::CancellationToken{};
}

}  // namespace

void GamePlayStates::LoadNewShapes::OnEnter() {
  try {
    tray_.LoadNewRandomShapes();
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: LoadNewShapes failed: {0}", e.what());
    // Returning without Finish keeps the machine in this state, so a failed deal never reaches the
    // progress check.
    return;
  }
  Finish();
}

void GamePlayStates::CheckProgress::OnEnter() { Run(entry_).Forget(); }

engine::Task<> GamePlayStates::CheckProgress::Run(int entry) {
  co_await engine::BindTo(Lifetime(*this));
  try {
    const bool canGoOn = co_await monitor_.CanProgressMore();
    // Entered with entry 0 and left during the await, entry_ is 1 by now; 0 differs from 1, so the
    // old answer cannot steer a state that the machine has since moved to.
    if (entry != entry_) co_return;
    FSMEvent(canGoOn ? CAN_PROGRESS : CANNOT_PROGRESS);
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: CheckProgress failed: {0}", e.what());
  }
}

GamePlayStates::WaitPlayerAction::~WaitPlayerAction() {
  // Covers a state destroyed while still current, where OnExit has not run and the broadcaster
  // would keep a pointer to a dead object.
  if (subscribed_) EventBroadcaster::Unsubscribe<PlayerActInGame>(this, &WaitPlayerAction::OnPlayerAct);
}

void GamePlayStates::WaitPlayerAction::OnEnter() {
  acted_ = false;
  // The flag keeps a repeated entry without an exit from subscribing twice, which would deliver
  // each action twice.
  if (!subscribed_) {
    EventBroadcaster::Subscribe<PlayerActInGame>(this, &WaitPlayerAction::OnPlayerAct);
    subscribed_ = true;
  }
  if (dropGate_) dropGate_->SetAcceptingDrops(true);
}

void GamePlayStates::WaitPlayerAction::OnExit() {
  if (subscribed_) {
    EventBroadcaster::Unsubscribe<PlayerActInGame>(this, &WaitPlayerAction::OnPlayerAct);
    subscribed_ = false;
  }
  if (dropGate_) dropGate_->SetAcceptingDrops(false);
}

void GamePlayStates::WaitPlayerAction::OnPlayerAct(const PlayerActInGame&) {
  // Several actions can arrive before the machine switches; only the first may finish the turn.
  if (acted_) return;
  acted_ = true;
  // Whatever else the player does before the switch must wait for the next turn.
  if (dropGate_) dropGate_->SetAcceptingDrops(false);
  Finish();
}

void GamePlayStates::ProcessStep::OnEnter() { Run(entry_).Forget(); }

engine::Task<> GamePlayStates::ProcessStep::Run(int entry) {
  co_await engine::BindTo(Lifetime(*this));
  try {
    // A copy: a processor may change the group while the walk awaits it.
    const std::vector<StepProcessor*> processors = group_.BoardProcessors;
    for (StepProcessor* p : processors) {
      // Asked just before each processor's turn, not once up front, so the work of an earlier
      // processor can still decide whether a later one runs.
      if (!p->ShouldProcess()) continue;
      const bool goOn = co_await p->Process();
      if (entry != entry_) co_return;
      // A processor that answers false ends the walk at once: the processors after it are skipped
      // and STOP STEP takes the place of the normal finish.
      if (!goOn) {
        FSMEvent(STOP_STEP);
        co_return;
      }
    }
    Finish();
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: ProcessStep failed: {0}", e.what());
  }
}

void GamePlayStates::CheckInterrupt::OnEnter() { Run(entry_).Forget(); }

engine::Task<> GamePlayStates::CheckInterrupt::Run(int entry) {
  co_await engine::BindTo(Lifetime(*this));
  try {
    const bool saved = co_await controller_.Interrupt();
    if (entry != entry_) co_return;
    FSMEvent(saved ? INTERRUPT_SUCCESS : INTERRUPT_FAILED);
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: CheckInterrupt failed: {0}", e.what());
  }
}

void GamePlayStates::HandleGameOver::OnEnter() {
  GamePlacementStack::Push(GamePlacementStack::Placement::RESULT);
  // Set right after the push and before the handler runs, so that OnExit still takes RESULT off
  // the stack if Handle throws.
  pushed_ = true;
  try {
    handler_.Handle();
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: HandleGameOver failed: {0}", e.what());
    return;
  }
  Run(entry_).Forget();
}

void GamePlayStates::HandleGameOver::OnExit() {
  // Raised even when nothing was pushed, so a game-over animation still playing does not bring up
  // the display after the state was left.
  ++entry_;
  if (!pushed_) return;
  pushed_ = false;
  // The stack is shared and may have been emptied elsewhere in the meantime, hence the depth check
  // before the pop.
  if (GamePlacementStack::Depth() > 0) GamePlacementStack::Pop();
}

engine::Task<> GamePlayStates::HandleGameOver::Run(int entry) {
  co_await engine::BindTo(Lifetime(*this));
  try {
    // The display waits for the whole animation, while the handler was already called on entry,
    // before the animation began.
    co_await sequencePlayer_.Play();
    if (entry != entry_) co_return;
    if (ui_) ui_->PlayGameOverUI();
  } catch (const std::exception& e) {
    engine::Log::Error("GamePlayStates :: HandleGameOver failed: {0}", e.what());
  }
}

}  // namespace zolt

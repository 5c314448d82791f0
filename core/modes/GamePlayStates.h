#pragma once
#include "core/modes/GamePlayPorts.h"
#include "engine/async/Task.h"
#include "framework/fsm/State.h"

namespace zolt {

class GameOverHandler;
class PlayerActInGame;
class StepProcessorGroup;

// The six states of the in-game state machine and the events they raise.
//
// A state whose entry awaits work raises its event only if that work completes
// while the same entry is still current: the machine may have left the state (a
// forced game over, a restart) in the meantime. A failure inside the awaited work
// is logged and raises nothing, so the machine stays in the state.
struct GamePlayStates {
  static constexpr const char* CAN_PROGRESS = "CAN PROGRESS";
  static constexpr const char* CANNOT_PROGRESS = "CANNOT PROGRESS";
  static constexpr const char* INTERRUPT_SUCCESS = "INTERRUPT SUCCESS";
  static constexpr const char* INTERRUPT_FAILED = "INTERRUPT FAILED";
  static constexpr const char* FORCE_GAMEOVER = "FORCE GAMEOVER";
  static constexpr const char* STOP_STEP = "STOP STEP";

  // Deals when the tray is empty, then finishes.
  class LoadNewShapes : public Korvi::State {
   public:
    explicit LoadNewShapes(ITrayDealer& tray) : tray_(tray) {}
    void OnEnter() override;

   private:
    ITrayDealer& tray_;
  };

  class CheckProgress : public Korvi::State {
   public:
    explicit CheckProgress(IProgressChecker& monitor) : monitor_(monitor) {}
    void OnEnter() override;
    void OnExit() override { ++entry_; }

   private:
    engine::Task<> Run(int entry);
    IProgressChecker& monitor_;
    int entry_ = 0;
  };

  // Finishes on the first PlayerActInGame; the drop gate (optional) is open only
  // while this state is current.
  class WaitPlayerAction : public Korvi::State {
   public:
    explicit WaitPlayerAction(IDropGate* dropGate = nullptr) : dropGate_(dropGate) {}
    ~WaitPlayerAction() override;
    void OnEnter() override;
    void OnExit() override;

   private:
    void OnPlayerAct(const PlayerActInGame& e);
    IDropGate* dropGate_;
    bool subscribed_ = false;
    bool acted_ = false;
  };

  class ProcessStep : public Korvi::State {
   public:
    explicit ProcessStep(StepProcessorGroup& group) : group_(group) {}
    void OnEnter() override;
    void OnExit() override { ++entry_; }

   private:
    engine::Task<> Run(int entry);
    StepProcessorGroup& group_;
    int entry_ = 0;
  };

  class CheckInterrupt : public Korvi::State {
   public:
    explicit CheckInterrupt(IGameOverInterruptController& controller) : controller_(controller) {}
    void OnEnter() override;
    void OnExit() override { ++entry_; }

   private:
    engine::Task<> Run(int entry);
    IGameOverInterruptController& controller_;
    int entry_ = 0;
  };

  // Pushes RESULT on entry and pops it on exit; the display is optional.
  class HandleGameOver : public Korvi::State {
   public:
    HandleGameOver(GameOverHandler& handler, IGameOverSequencePlayer& sequencePlayer, IGameOverUI* ui)
        : handler_(handler), sequencePlayer_(sequencePlayer), ui_(ui) {}
    void OnEnter() override;
    void OnExit() override;

   private:
    engine::Task<> Run(int entry);
    GameOverHandler& handler_;
    IGameOverSequencePlayer& sequencePlayer_;
    IGameOverUI* ui_;
    int entry_ = 0;
    bool pushed_ = false;
  };
};

}  // namespace zolt

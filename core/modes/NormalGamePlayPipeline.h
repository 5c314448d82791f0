#pragma once
#include <deque>
#include <memory>

#include "core/modes/GamePlayPorts.h"
#include "core/modes/GamePlayStates.h"
#include "core/modes/IGamePlayPipeline.h"
#include "engine/scene/Component.h"

namespace Korvi {
class FSM;
}

namespace zolt {

class GameOverHandler;
class ProgressMonitor;
class ShapeObjectPanel;
class ShapePlacerInput;
class StepProcessorGroup;

// The turn loop of the Normal and Number modes: a state machine that deals, checks
// that a shape fits, waits for the player, runs the board's step processors,
// offers a rescue when nothing fits, and ends the game.
class NormalGamePlayPipeline : public engine::Component, public IGamePlayPipeline {
 public:
  struct Parts {
    ITrayDealer* tray = nullptr;
    IProgressChecker* progressMonitor = nullptr;
    GameOverHandler* gameOverHandler = nullptr;
    IGameOverSequencePlayer* gameOverSequencePlayer = nullptr;
    IGameOverUI* gameOverUI = nullptr;  // optional
    StepProcessorGroup* stepProcessorGroup = nullptr;
    IGameOverInterruptController* gameOverInterruptController = nullptr;
    IDropGate* dropGate = nullptr;  // optional: the drag input's gate
  };

  ~NormalGamePlayPipeline() override;

  // Once: registers the pipeline, builds the machine on this object.
  void Initialize(const Parts& parts);
  // The same over the scene's tray, progress monitor and drag input (optional).
  void Initialize(ShapeObjectPanel& tray, ProgressMonitor& monitor, ShapePlacerInput* input, Parts parts);

  engine::Task<> StartProgress(bool isNewGame) override;
  void ForceGameOver() override;
  void EnqueueInterrupter(IGameInterrupter& interrupter) override;

  Korvi::FSM* Machine() const { return FSM; }
  const Korvi::State* CurrentState() const;
  const GamePlayStates::LoadNewShapes& LoadNewShapesState() const { return *loadNewShapes_; }
  const GamePlayStates::CheckProgress& CheckProgressState() const { return *checkProgress_; }
  const GamePlayStates::WaitPlayerAction& WaitPlayerActionState() const { return *waitPlayerAction_; }
  const GamePlayStates::ProcessStep& ProcessStepState() const { return *processStep_; }
  const GamePlayStates::CheckInterrupt& CheckInterruptState() const { return *checkInterrupt_; }
  const GamePlayStates::HandleGameOver& HandleGameOverState() const { return *handleGameOver_; }

 private:
  Korvi::FSM* FSM = nullptr;
  std::deque<IGameInterrupter*> _gameInterrupters;
  Korvi::State* _initialState = nullptr;

  std::unique_ptr<ITrayDealer> trayAdapter_;
  std::unique_ptr<IProgressChecker> monitorAdapter_;
  // Owned here: the states use it until the machine stops.
  std::unique_ptr<IDropGate> gateAdapter_;
  std::unique_ptr<GamePlayStates::LoadNewShapes> loadNewShapes_;
  std::unique_ptr<GamePlayStates::CheckProgress> checkProgress_;
  std::unique_ptr<GamePlayStates::WaitPlayerAction> waitPlayerAction_;
  std::unique_ptr<GamePlayStates::ProcessStep> processStep_;
  std::unique_ptr<GamePlayStates::CheckInterrupt> checkInterrupt_;
  std::unique_ptr<GamePlayStates::HandleGameOver> handleGameOver_;
  IDropGate* dropGate_ = nullptr;
};

}  // namespace zolt

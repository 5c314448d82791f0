/*
 * Wires the six states into one machine and controls when it runs. A turn goes from dealing to the
 * fit check, the player's action and the step processors, then back to dealing. When nothing fits,
 * the rescue either leads back to dealing or on to the game over. Initialize must come first and
 * only once; StartProgress then drains the interrupters and starts the machine. The pipeline owns
 * the states and adapters, while the parts passed in stay the caller's and must outlive the
 * machine.
 */
#include "core/modes/NormalGamePlayPipeline.h"

#include <stdexcept>

#include "core/environment/GameEnvironment.h"
#include "core/modes/IGameInterrupter.h"
#include "core/modes/InputDropGate.h"
#include "core/placing/ProgressMonitor.h"
#include "core/tray/ShapeObjectPanel.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/fsm/FSM.h"

namespace zolt {

namespace {

// Lets the concrete tray stand in for the one-call port that the dealing state knows; it holds
// only a reference, so the panel must outlive it.
class PanelDealer : public ITrayDealer {
 public:
  explicit PanelDealer(ShapeObjectPanel& panel) : panel_(panel) {}
  void LoadNewRandomShapes() override { panel_.LoadNewRandomShapes(); }

 private:
  ShapeObjectPanel& panel_;
};

// Does the same for the fit check, passing the monitor's task straight through to the state that
// awaits it.
class MonitorChecker : public IProgressChecker {
 public:
  explicit MonitorChecker(ProgressMonitor& monitor) : monitor_(monitor) {}
  engine::Task<bool> CanProgressMore() override { return monitor_.CanProgressMore(); }

 private:
  ProgressMonitor& monitor_;
};

}  // namespace

NormalGamePlayPipeline::~NormalGamePlayPipeline() = default;

// Wraps the scene objects in adapters and hands over to the other overload. The tray and monitor
// in parts are always replaced; its dropGate is replaced only when an input is given, so a gate
// set by the caller survives a null input. Since parts is a copy, the caller's own struct stays
// unchanged.
void NormalGamePlayPipeline::Initialize(ShapeObjectPanel& tray, ProgressMonitor& monitor, ShapePlacerInput* input,
                                        Parts parts) {
  trayAdapter_ = std::make_unique<PanelDealer>(tray);
  monitorAdapter_ = std::make_unique<MonitorChecker>(monitor);
  if (input) {
    gateAdapter_ = std::make_unique<InputDropGate>(*input);
    parts.dropGate = gateAdapter_.get();
  }
  parts.tray = trayAdapter_.get();
  parts.progressMonitor = monitorAdapter_.get();
  Initialize(parts);
}

void NormalGamePlayPipeline::Initialize(const Parts& parts) {
  // Both checks stand before the registration and the new component, so a refused call to this
  // overload leaves neither behind. The display and the drop gate are not checked because the
  // states accept null for them.
  if (FSM) throw std::logic_error("NormalGamePlayPipeline :: initialised twice");
  if (!parts.tray || !parts.progressMonitor || !parts.gameOverHandler || !parts.gameOverSequencePlayer ||
      !parts.stepProcessorGroup || !parts.gameOverInterruptController)
    throw std::invalid_argument("NormalGamePlayPipeline :: a required part is missing");
  if (GameEnvironment* env = GameEnvironment::Get(*this))
    env->Register<IGamePlayPipeline>(*this);
  else
    engine::Log::Error("NormalGamePlayPipeline :: no GameEnvironment above the pipeline");

  FSM = &gameObject().AddComponent<Korvi::FSM>();
  loadNewShapes_ = std::make_unique<GamePlayStates::LoadNewShapes>(*parts.tray);
  checkProgress_ = std::make_unique<GamePlayStates::CheckProgress>(*parts.progressMonitor);
  waitPlayerAction_ = std::make_unique<GamePlayStates::WaitPlayerAction>(parts.dropGate);
  processStep_ = std::make_unique<GamePlayStates::ProcessStep>(*parts.stepProcessorGroup);
  checkInterrupt_ = std::make_unique<GamePlayStates::CheckInterrupt>(*parts.gameOverInterruptController);
  handleGameOver_ = std::make_unique<GamePlayStates::HandleGameOver>(
      *parts.gameOverHandler, *parts.gameOverSequencePlayer, parts.gameOverUI);
  dropGate_ = parts.dropGate;
  // Drops wait for the first WaitPlayerAction.
  if (dropGate_) dropGate_->SetAcceptingDrops(false);

  FSM->AddStates({loadNewShapes_.get(), processStep_.get(), waitPlayerAction_.get(), checkProgress_.get(),
                  checkInterrupt_.get(), handleGameOver_.get()});
  const std::string finished(Korvi::FSM::FINISHED);
  FSM->AddTransition(loadNewShapes_.get(), checkProgress_.get(), finished);
  FSM->AddTransition(checkProgress_.get(), waitPlayerAction_.get(), GamePlayStates::CAN_PROGRESS);
  FSM->AddTransition(waitPlayerAction_.get(), processStep_.get(), finished);
  // Each turn passes through dealing again, even with shapes left in the tray, because that is the
  // way to the fit check on the changed board.
  FSM->AddTransition(processStep_.get(), loadNewShapes_.get(), finished);
  FSM->AddTransition(processStep_.get(), handleGameOver_.get(), GamePlayStates::STOP_STEP);
  FSM->AddTransition(checkProgress_.get(), checkInterrupt_.get(), GamePlayStates::CANNOT_PROGRESS);
  FSM->AddTransition(checkInterrupt_.get(), handleGameOver_.get(), GamePlayStates::INTERRUPT_FAILED);
  // A successful rescue also goes back through dealing, so the fit check runs again before the
  // player gets the turn.
  FSM->AddTransition(checkInterrupt_.get(), loadNewShapes_.get(), GamePlayStates::INTERRUPT_SUCCESS);
  // Global, so it applies whatever state is current. A forced end enters at the rescue and not at
  // the game over, which means the rescue is offered here too.
  FSM->AddGlobalTransition(checkInterrupt_.get(), GamePlayStates::FORCE_GAMEOVER);
  _initialState = loadNewShapes_.get();
}

const Korvi::State* NormalGamePlayPipeline::CurrentState() const {
  // Null before Initialize and whenever the machine is stopped, so callers need no separate check
  // for a running game.
  return FSM && FSM->IsRunning() ? FSM->CurrentState() : nullptr;
}

engine::Task<> NormalGamePlayPipeline::StartProgress(bool) {
  if (!FSM) throw std::logic_error("NormalGamePlayPipeline :: StartProgress before Initialize");
  co_await engine::BindTo(LifetimeToken());
  // Interrupters run one after another in the order queued. Each is taken off before its await, so
  // it is not run twice, and one queued during the wait is still picked up before the first turn.
  while (!_gameInterrupters.empty()) {
    IGameInterrupter* next = _gameInterrupters.front();
    _gameInterrupters.pop_front();
    co_await next->Interrupt();
  }
  // Stopping first lets the same call serve as a restart: the turns begin again from dealing,
  // wherever the last game stood.
  FSM->StopRunning();
  FSM->StartRunning(_initialState);
}

void NormalGamePlayPipeline::ForceGameOver() {
  if (!FSM || !FSM->IsRunning()) return;
  // Once the game is being ended, a forced end changes nothing: raised in the
  // rescue it would cancel the rescue's pending answer, and after the game over it
  // would settle the same game twice.
  for (const Korvi::State* s : {FSM->CurrentState(), FSM->NextState()})
    if (s == checkInterrupt_.get() || s == handleGameOver_.get()) return;
  FSM->Event(GamePlayStates::FORCE_GAMEOVER);
}

void NormalGamePlayPipeline::EnqueueInterrupter(IGameInterrupter& interrupter) {
  _gameInterrupters.push_back(&interrupter);
}

}  // namespace zolt

/*
 * Plays the tutorial pipelines one after another ahead of the ordinary turns. Initialize prepares
 * the tools, enqueues this handler as an interrupter and builds a two-state machine; Interrupt
 * later starts that machine, takes the locks, plays each pipeline between a start and an end
 * event, and then releases the locks and stores the tutorial as done. A non-null _fsm is the sign
 * that a run was queued, and both methods test it. High scores stay locked during the run and are
 * released at its normal end or, if it is cut short, in OnDestroy.
 */
#include "features/tutorial/InGameTutorialHandler.h"

#include "core/events/EventBroadcaster.h"
#include "core/events/TutorialEvents.h"
#include "core/modes/GamePlayStates.h"
#include "core/modes/IGamePlayPipeline.h"
#include "core/modes/InputDropGate.h"
#include "core/records/DebugModeSettings.h"
#include "core/records/HighScoreManager.h"
#include "core/scene/NormalGameServices.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/async/Awaiters.h"
#include "engine/core/Log.h"
#include "engine/scene/GameObject.h"
#include "framework/fsm/FSM.h"
#include "framework/records/RecordBoolProperty.h"
#include "framework/time/DeviceClock.h"
#include "framework/ui/transition/UIElementGroup.h"
#include "features/tutorial/TutorialPlayPipeline.h"
#include "features/tutorial/TutorialUtility.h"

namespace zolt {

namespace {
// The end and the quit of a tutorial step carry the same fields.
template <typename Event>
Event TimedTutorialEvent(int step, float duration) {
  Event e;
  e.type = TutorialType::Mandatory;
  e.scene = InGameTutorialHandler::kScene;
  e.step = step;
  e.duration = duration;
  return e;
}
}  // namespace

// The event is a function-local static, shared by all handlers and created on first use, so
// listeners can subscribe before a handler exists.
engine::Event<>& InGameTutorialHandler::TutorialStart() {
  static engine::Event<> e;
  return e;
}

engine::Event<>& InGameTutorialHandler::TutorialComplete() {
  static engine::Event<> e;
  return e;
}

InGameTutorialHandler::InGameTutorialHandler(TutorialUtility& utility, std::vector<TutorialPlayPipeline*> pipelines,
                                             KorviCorp::UI::UIElementGroup* uiElementGroup)
    : _tutorialUtility(&utility), _tutorialPlayPipelines(std::move(pipelines)), _uiElementGroup(uiElementGroup) {}

InGameTutorialHandler::~InGameTutorialHandler() = default;

// The early returns leave _fsm null, so Queued stays false and Interrupt would end at once.
void InGameTutorialHandler::Initialize(GameMode mode, const Parts& p) {
  _tutorialDone = std::make_unique<Korvi::RecordBoolProperty>(kDoneKey, false);
  if (_tutorialDone->Value() || mode != GameMode::Normal) return;
  if (_fsm) return;  // a restarted game keeps the run it queued
  // The pointers dereferenced in this method must be set. The level controller and the high scores
  // are only stored, and Interrupt checks them for null.
  _tutorialUtility->Initialize(*p.gameBoardObject, *p.shapeObjectPanel, *p.shapePlaceIndicator, *p.shapePlacingHandler,
                               *p.progressMonitor, *p.shapePlacerInput, *p.scoreController);
  for (TutorialPlayPipeline* pipeline : _tutorialPlayPipelines) pipeline->Initialize(*_tutorialUtility);
  _gameObjectsToDisable.insert(_gameObjectsToDisable.end(), p.gosToDisable.begin(), p.gosToDisable.end());
  _scoreController = p.scoreController;
  _levelController = p.levelController;
  _highScoreManager = p.highScoreManager;
  p.gamePlayPipeline->EnqueueInterrupter(*this);

  // Placements end the wait; the step processors clear the lines; no other state.
  _fsm = &gameObject().AddComponent<Korvi::FSM>();
  _dropGate = std::make_unique<InputDropGate>(*p.shapePlacerInput);
  auto process = std::make_unique<GamePlayStates::ProcessStep>(*p.stepProcessorGroup);
  auto wait = std::make_unique<GamePlayStates::WaitPlayerAction>(_dropGate.get());
  // The machine is given raw pointers while _states owns the objects; moving a unique_ptr does not
  // move the state itself, so these stay valid. _states is declared after _dropGate and is
  // therefore destroyed first, before the gate that the waiting state points to.
  _fsm->AddStates({process.get(), wait.get()});
  const std::string finished(Korvi::FSM::FINISHED);
  _fsm->AddTransition(wait.get(), process.get(), finished);
  _fsm->AddTransition(process.get(), wait.get(), finished);
  // Taken before the move below, which leaves wait empty.
  _initialState = wait.get();
  _states.push_back(std::move(process));
  _states.push_back(std::move(wait));
}

float InGameTutorialHandler::SecondsSinceStart() const {
  return static_cast<float>((Korvi::DeviceClock::Now() - _tutorialStartTime).TotalSeconds());
}

engine::Task<> InGameTutorialHandler::Interrupt() {
  // Ties the run to this component's lifetime, since the code after each wait touches its members.
  co_await engine::BindTo(LifetimeToken());
  // Skipping in debug mode does not store the flag, so the tutorial is still pending for a later
  // game.
  if (DebugModeSettings::IsDebugMode() || !_fsm) co_return;
  _fsm->StartRunning(_initialState);
  _duringTutorial = true;
  for (engine::GameObject* go : _gameObjectsToDisable)
    if (go) go->SetActive(false);
  TutorialStart().Invoke();
  if (_levelController) _levelController->IsLocked = true;
  _tutorialUtility->LockShapeColor0();
  if (_highScoreManager) {
    _highScoreManager->Lock();
    _lockedHighScores = true;
  }

  _tutorialStep = 1;
  for (TutorialPlayPipeline* pipeline : _tutorialPlayPipelines) {
    // Restarted for each pipeline, so an event's duration covers its own step and not the whole
    // run. With three pipelines the events carry steps 1, 2 and 3.
    _tutorialStartTime = Korvi::DeviceClock::Now();
    TutorialStartEvent start;
    start.type = TutorialType::Mandatory;
    start.scene = kScene;
    start.step = _tutorialStep;
    EventBroadcaster::Broadcast(start);
    co_await pipeline->Play();
    EventBroadcaster::Broadcast(TimedTutorialEvent<TutorialEndEvent>(_tutorialStep, SecondsSinceStart()));
    ++_tutorialStep;
  }

  _tutorialUtility->UnlockShapeColor0();
  _tutorialUtility->OpenEveryCells();
  // Stored only after the last pipeline, so a run left midway is queued again next time, yet
  // before the closing animation, so leaving during that does not bring the tutorial back.
  _tutorialDone->SetValue(true);
  // Reset while the high scores are still locked, so the tutorial's points are gone by the time
  // they open again.
  if (_scoreController) _scoreController->ForceResetScore();
  if (_levelController) _levelController->IsLocked = false;
  if (_highScoreManager) _highScoreManager->Unlock();
  // Keeps OnDestroy from unlocking a second time.
  _lockedHighScores = false;
  TutorialComplete().Invoke();
  _fsm->StopRunning();

  if (_uiElementGroup) _uiElementGroup->TurnOn(0.3f);
  co_await engine::Delay(1500);
  if (_uiElementGroup) _uiElementGroup->TurnOff(0.3f);
  co_await engine::Delay(500);
  for (engine::GameObject* go : _gameObjectsToDisable)
    if (go) go->SetActive(true);
  _duringTutorial = false;
}

void InGameTutorialHandler::OnDestroy() {
  // Leaving through HOME ends the scene with the run suspended; the manager may be
  // gone already when the services shut down first.
  if (!_lockedHighScores) return;
  _lockedHighScores = false;
  NormalGameServices* services = NormalGameServices::Current();
  // Comparing addresses does not dereference the stored pointer; Unlock is called only when it
  // matches the manager the current services hold.
  if (services && services->highScores.get() == _highScoreManager) _highScoreManager->Unlock();
}

// Each loss of focus during a run sends a quit event, so one step can report several and still
// send its end event if the player returns.
void InGameTutorialHandler::OnApplicationFocus(bool focused) {
  if (focused || !_duringTutorial) return;
  EventBroadcaster::Broadcast(TimedTutorialEvent<TutorialQuitEvent>(_tutorialStep, SecondsSinceStart()));
}

}  // namespace zolt

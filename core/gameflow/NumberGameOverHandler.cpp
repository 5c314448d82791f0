/*
 * Settles a target-score game by comparing the final score with the template's target. Handle
 * stores both numbers for the result screen, decides whether the game was cleared, pays coins and
 * adds to the rank if it was, then sends the record out and clears the save. HandleRestartOver
 * reports a game given up by restarting as failed and pays nothing. Initialize has to run first,
 * because it stores the pointers both paths use.
 */
#include "core/gameflow/NumberGameOverHandler.h"

#include "core/environment/GameEnvironment.h"
#include "core/events/EventBroadcaster.h"
#include "core/events/GameEvents.h"
#include "core/gameflow/CoinVendor.h"
#include "core/gameflow/GameLoader.h"
#include "core/gameflow/GamePayloadBuilder.h"
#include "core/gameflow/GameResultSources.h"
#include "core/gameflow/GameTemplate.h"
#include "core/gameflow/InGameQuitController.h"
#include "core/records/PlayCounter.h"
#include "core/records/RankManager.h"
#include "core/scoring/InGameLevelController.h"
#include "core/scoring/ScoreController.h"
#include "engine/core/Log.h"
#include "framework/economy/currency/ICurrencyManager.h"

namespace zolt {

void NumberGameOverHandler::Initialize(ScoreController& scoreController, InGameLevelController& levelController,
                                       ShapeObjectPanel& shapeObjectPanel, PlayTimer& playTimer) {
  _scoreController = &scoreController;
  _levelController = &levelController;
  _shapeObjectPanel = &shapeObjectPanel;
  _playTimer = &playTimer;
  _environment = GameEnvironment::Get(*this);
  // Without an environment the target later reads as 0, so no game can count as cleared.
  if (_environment)
    _environment->Register<GameOverHandler>(*this);
  else
    engine::Log::Error("NumberGameOverHandler :: no GameEnvironment above the handler");
}

// Leaves the clear value to the callers, as it depends on whether the game was won, lost or
// restarted.
GameCompletePayload NumberGameOverHandler::BasePayload() const {
  GamePayloadBuilder b;
  b.score = _scoreController;
  b.level = _levelController;
  b.tray = _shapeObjectPanel;
  b.stepCounter = scene_.stepCounter;
  b.comboCounter = scene_.comboCounter;
  return b.Build();
}

void NumberGameOverHandler::Handle() {
  // Has is asked before Get, so a game without a registered template falls back to a target of 0.
  TargetScore = _environment && _environment->Has<GameTemplate>() ? _environment->Get<GameTemplate>().targetScore : 0;
  CurrentScore = _scoreController->CurrentScore().Value();
  const int defaultScore = _scoreController->DefaultScore();
  const int level = _levelController->Level;

  // A template without a target has nothing to clear (the loader refuses one; a
  // bad template must not pay out for every game).
  const bool cleared = TargetScore > 0 && CurrentScore >= TargetScore;
  // With a target of 500, a score of 500 is cleared and 499 is not. The vendor is told the outcome
  // because its amount goes into the record either way, while the payment below is made for a
  // cleared game.
  const int coins = CoinVendor::Get().SetLevel(level).SetMode(GameMode::Number).SetClear(cleared).Result();

  PlayCounter::IncreaseGameOverCount();

  GameCompletePayload payload = BasePayload();
  payload.score = CurrentScore;
  payload.defaultScore = defaultScore;
  payload.level = level;
  payload.clear = cleared ? kClear : kFailed;
  payload.coin = coins;
  payload.type = GameOverType::NORMAL;

  // A failed game skips both the payment and the rank, so its rankResult stays as the base record
  // left it.
  if (cleared) {
    if (scene_.currencyManager && scene_.coin)
      scene_.currencyManager->Gain(*scene_.coin, coins, kPlayChallengeActionId, 0);
    if (scene_.rankManager)
      payload.rankResult = scene_.rankManager->SumBlocksRemoved(static_cast<uint32_t>(_scoreController->BlockCleared()));
  }

  // Both calls receive the finished record; the play count and the save change after them.
  InvokeOnGameComplete(payload);
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  PlayCounter::IncreasePlayCount();
  if (_environment) _environment->ClearSave();
}

// The score is not compared with the target here: restarting at 600 against a target of 500 is
// still recorded as failed, with no coins.
void NumberGameOverHandler::HandleRestartOver() {
  GameCompletePayload payload = BasePayload();
  payload.coin = 0;
  payload.clear = kFailed;
  payload.revived = false;
  payload.type = GameOverType::RESTART;
  if (const IItemUseCountSource* items = GameResultSources::Items(_environment))
    payload.rotationCount = items->RotationCountUsedThisGame();
  EventBroadcaster::Broadcast(GameOverEvent::Build(payload));
  PlayCounter::IncreasePlayCount();
  if (_environment) _environment->ClearSave();
}

// Waits on the interstitial step at every restart, with no play-count test, then raises the event
// and last asks the loader for a new game. Without an environment it stops after the event.
engine::Task<> NumberGameOverHandler::RestartGame() {
  co_await engine::BindTo(LifetimeToken());
  co_await ShowRestartInterstitial();
  OnRestartGame.Invoke();
  if (!_environment) co_return;
  co_await _environment->Get<GameLoader>().RestartFromGameOver();
}

void NumberGameOverHandler::ReturnToHome() {
  if (scene_.inGameQuitController) scene_.inGameQuitController->OnGameDone.Invoke();
}

}  // namespace zolt

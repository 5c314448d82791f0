/*
 * Plays turns in a single coroutine until a win or a game over is handled, then returns. Awake has
 * to find the environment first, because the loop reads the template and saves through it.
 */
#include "core/modes/TripleGamePlayPipeline.h"

#include "core/environment/GameEnvironment.h"
#include "core/gameflow/GameOverHandler.h"
#include "core/gameflow/GameTemplate.h"
#include "core/modes/NotImplementedException.h"
#include "core/placing/PlacingPayload.h"
#include "core/scoring/IScoreGetter.h"
#include "engine/async/CompletionSource.h"
#include "engine/core/Log.h"

namespace zolt {

void TripleGamePlayPipeline::Awake() {
  _environment = GameEnvironment::Get(*this);
  if (_environment) _environment->Register<IGamePlayPipeline>(*this);
}

engine::Task<> TripleGamePlayPipeline::StartProgress(bool) {
  co_await engine::BindTo(LifetimeToken());
  // A loop rather than a call of itself per turn, so a long game keeps one frame.
  for (;;) {
    // Tested before dealing, so a placement that reaches the target wins even if nothing in the
    // next tray would fit.
    const GameTemplate& t = _environment->Get<GameTemplate>();
    // A template without a target (0 or less) has nothing to win.
    if (t.targetScore > 0 && parts_.scoreController->CurrentScore().Value() >= t.targetScore) {
      engine::Log::Info("Win!");
      parts_.winHandler->Handle();
      co_return;
    }
    parts_.shapeObjectPanel->LoadNewRandomShapes();
    if (!co_await parts_.progressMonitor->CanProgressMore()) {
      engine::Log::Info("GameOver!");
      parts_.normalGameOverHandler->Handle();
      co_return;
    }
    // Reached only after the new tray passed the progress check, so a tray that ends the game is
    // not saved here.
    _environment->Save();
    engine::CompletionSource<> placed;
    // First() takes one placement, so each turn subscribes anew; the lambda's copy of placed ends
    // the wait below.
    auto sub = parts_.placingDone.First().Subscribe([placed](const PlacingPayload&) mutable { placed.TrySetResult(); });
    co_await placed;
  }
}

void TripleGamePlayPipeline::ForceGameOver() {
  throw NotImplementedException("TripleGamePlayPipeline :: ForceGameOver");
}

void TripleGamePlayPipeline::EnqueueInterrupter(IGameInterrupter&) {
  throw NotImplementedException("TripleGamePlayPipeline :: EnqueueInterrupter");
}

}  // namespace zolt

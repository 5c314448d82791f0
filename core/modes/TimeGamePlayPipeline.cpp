/*
 * Runs queued interrupters one at a time, first in first out, until none is left.
 */
#include "core/modes/TimeGamePlayPipeline.h"

#include "core/environment/GameEnvironment.h"
#include "core/modes/IGameInterrupter.h"

namespace zolt {

void TimeGamePlayPipeline::Initialize(HighScoreManager* highScoreManager) {
  if (GameEnvironment* env = GameEnvironment::Get(*this)) env->Register<IGamePlayPipeline>(*this);
  _highScoreManager = highScoreManager;
}

engine::Task<> TimeGamePlayPipeline::StartProgress(bool) {
  co_await engine::BindTo(LifetimeToken());
  while (!_gameInterrupters.empty()) {
    IGameInterrupter* next = _gameInterrupters.front();
    // Removed before the wait, so one queued meanwhile joins the end and still runs in this loop.
    _gameInterrupters.pop_front();
    co_await next->Interrupt();
  }
}

}  // namespace zolt

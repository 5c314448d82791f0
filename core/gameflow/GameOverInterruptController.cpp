#include "core/gameflow/GameOverInterruptController.h"

#include "core/environment/GamePlacementStack.h"
#include "core/gameflow/GameOverInterrupter.h"

namespace zolt {

engine::Task<bool> GameOverInterruptController::Interrupt() {
  co_await engine::BindTo(LifetimeToken());
  GamePlacementStack::Push(GamePlacementStack::Placement::OVER_INTERRUPT);
  const std::vector<GameOverInterrupter*> list = interrupters;
  for (GameOverInterrupter* i : list) {
    // Asked just in time: an earlier offer may have changed the answer.
    if (!i->ShouldInterrupt()) continue;
    if (co_await i->Interrupt()) {
      GamePlacementStack::Pop();
      co_return true;
    }
  }
  GamePlacementStack::Pop();
  co_return false;
}

}  // namespace zolt

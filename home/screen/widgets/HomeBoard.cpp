/*
 * Runs an endless flip loop while enabled; each enabling gets its own cancellation source, and
 * disabling stops the loop through it.
 */
#include "home/screen/widgets/HomeBoard.h"

#include "engine/async/Awaiters.h"

namespace zolt {

void HomeBoard::OnEnable() {
  _flipCoroutine = std::make_unique<engine::CancellationSource>();
  Flip(_flipCoroutine->Token()).Forget();
}

void HomeBoard::OnDisable() {
  if (_flipCoroutine) _flipCoroutine->Cancel();
  _flipCoroutine.reset();
}

engine::Task<> HomeBoard::Flip(engine::CancellationToken token) {
  co_await engine::BindTo(token);
  engine::Random& random = random_ ? *random_ : engine::Random::Global();
  while (true) {
    // Tested every round: a group that is off skips its flip, but the loop goes on.
    if (auto* group = homeUIElementGroup.get(); group && group->IsOn()) _onFlip.OnNext();
    co_await engine::Delay(1000 * random.Range(3, 5));
  }
}

}  // namespace zolt

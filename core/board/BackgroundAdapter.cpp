/*
 * Forwards trophy animation events to a handler; the caller holds the returned subscription and
 * manages its lifetime.
 */
#include "core/board/BackgroundAdapter.h"

#include "skin_model/model/TrophyAnimationInvoker.h"

namespace zolt {

engine::Subscription BackgroundAdapter::OnTrophyAnimation(std::function<void()> handler) {
  if (!trophyAnimationInvoker) return {};
  return trophyAnimationInvoker->PlayTrophy.Subscribe(std::move(handler));
}

}  // namespace zolt

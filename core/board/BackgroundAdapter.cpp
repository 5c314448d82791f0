#include "core/board/BackgroundAdapter.h"

#include "skins/model/TrophyAnimationInvoker.h"

namespace zolt {

engine::Subscription BackgroundAdapter::OnTrophyAnimation(std::function<void()> handler) {
  if (!trophyAnimationInvoker) return {};
  return trophyAnimationInvoker->PlayTrophy.Subscribe(std::move(handler));
}

}  // namespace zolt

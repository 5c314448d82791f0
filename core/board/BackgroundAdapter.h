#pragma once
#include <functional>

#include "engine/reactive/Subscription.h"
#include "engine/scene/Component.h"

namespace engine {
class Transform;
}

namespace zolt {

class TrophyAnimationInvoker;

// The game scene's side of a skin background: the board's top and bottom anchors
// it follows, and the trophy animations it reacts to.
class BackgroundAdapter : public engine::Component {
 public:
  BackgroundAdapter(engine::Transform* boardTop, engine::Transform* boardBottom, TrophyAnimationInvoker* invoker)
      : point_boardTop(boardTop), point_boardBottom(boardBottom), trophyAnimationInvoker(invoker) {}

  // Passed straight to the invoker's PlayTrophy; empty without an invoker.
  [[nodiscard]] engine::Subscription OnTrophyAnimation(std::function<void()> handler);

  engine::Transform* point_boardTop;
  engine::Transform* point_boardBottom;
  TrophyAnimationInvoker* trophyAnimationInvoker;
};

}  // namespace zolt

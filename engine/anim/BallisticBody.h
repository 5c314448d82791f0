#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace engine {

// A body thrown in 2D: while simulated it falls under gravity and moves by its
// velocity each frame, on game time. No collisions.
class BallisticBody : public Component {
 public:
  Vec2 velocity;
  Vec2 gravity{0, -9.81f};
  bool simulated = false;

  // Moves by dt seconds (Update does this every frame).
  void Step(float dt);

 protected:
  void Update() override;
};

}  // namespace engine

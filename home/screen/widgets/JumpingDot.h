#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

// One dot of the waiting indicator: a jump up and back down.
class JumpingDot : public engine::Component {
 public:
  static constexpr float kHeight = 30;
  static constexpr float kHalfSeconds = 0.25f;

  // Restarts the jump from wherever the dot is.
  void Jump();

 protected:
  void OnDestroy() override;

 private:
  engine::SequenceHandle _tween;
};

}  // namespace zolt

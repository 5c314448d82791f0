#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class SpriteRenderer;
}

namespace zolt {

// The hand that shows a drag: from a tray slot to a board cell, over and over
// until stopped. Both ends are world positions.
class TutorialFinger : public engine::Component {
 public:
  static constexpr float kLoopSeconds = 0.4f + 0.2f + 1.0f + 0.2f + 0.3f;

  explicit TutorialFinger(engine::SpriteRenderer& fingerImage) : fingerImage(&fingerImage) {}
  ~TutorialFinger() override;

  void Play(engine::Vec3 source, engine::Vec3 destination);
  // Fades the hand out, then ends the drag.
  void Stop();
  bool Shown() const;

  engine::SpriteRenderer* fingerImage;

 protected:
  void Start() override;

 private:
  void SetAlpha(float a);
  float Alpha() const;
  engine::SequenceHandle _sequence;
  engine::TweenHandle _fade;
};

}  // namespace zolt

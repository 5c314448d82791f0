#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Camera;
class Image;
}  // namespace engine

namespace zolt {

// The hand that shows a drag: from a tray slot to a board cell, over and over
// until stopped. Both ends are world positions; the hand is a picture on a canvas
// over the tutorial's dimmer, placed where the camera shows those positions.
class TutorialFinger : public engine::Component {
 public:
  static constexpr float kLoopSeconds = 0.4f + 0.2f + 1.0f + 0.2f + 0.3f;

  TutorialFinger(engine::Image& fingerImage, const engine::Camera& camera) : fingerImage(&fingerImage), _camera(&camera) {}
  ~TutorialFinger() override;

  void Play(engine::Vec3 source, engine::Vec3 destination);
  // Fades the hand out, then ends the drag.
  void Stop();
  bool Shown() const;

  engine::Image* fingerImage;

 protected:
  void Start() override;

 private:
  engine::Vec3 ToCanvas(engine::Vec3 world) const;
  void SetAlpha(float a);
  const engine::Camera* _camera;
  float Alpha() const;
  engine::SequenceHandle _sequence;
  engine::TweenHandle _fade;
};

}  // namespace zolt

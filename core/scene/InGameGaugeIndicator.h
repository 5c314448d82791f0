#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace engine {
class Image;
class RectTransform;
}  // namespace engine

namespace zolt {

// The marker of the score to beat on the level bar: sits at a fraction of the
// bar's width and pops in and out by its scale.
class InGameGaugeIndicator : public engine::Component {
 public:
  static constexpr float kSeconds = 0.5f;

  InGameGaugeIndicator(engine::RectTransform& self, engine::Image& indicatorImage)
      : _rect(&self), _indicatorImage(&indicatorImage) {}

  void Show(float position);
  void Hide();
  void HideImmediately();
  bool Shown() const { return _shown; }
  float Position() const { return _position; }

 protected:
  void Awake() override { HideImmediately(); }
  void OnDestroy() override { _tween.Kill(); }

 private:
  engine::RectTransform* _rect;
  engine::Image* _indicatorImage;
  engine::TweenHandle _tween;
  bool _shown = false;
  float _position = 0;
};

}  // namespace zolt

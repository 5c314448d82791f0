#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

// While enabled, wiggles and pulses its object, pausing between emphases.
class ImageEmphasizer : public engine::Component {
 public:
  float _speed = 1;
  float _interval = 2;
  bool _rotation = true;
  bool _scale = true;
  float _shakeStrength = 10;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Reset();
  engine::TweenHandle _tween;
};

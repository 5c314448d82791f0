#pragma once
#include "engine/scene/Component.h"
#include "engine/tween/TweenHandle.h"

namespace zolt {

// Pops a cell marker in when it is shown.
class IndicatorScaleTweener : public engine::Component {
 public:
  static constexpr float kShownScale = 0.25f;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  engine::TweenHandle tween_;
};

}  // namespace zolt

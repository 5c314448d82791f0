#pragma once
#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/ui/ComponentRef.h"
#include "engine/ui/RectTransform.h"

namespace zolt {

// Sizes its own rectangle to a fraction of another's, keeping its anchors.
class PanelSizeController : public engine::Component {
 public:
  engine::ComponentRef<engine::RectTransform> targetRect;
  engine::Vec2 relativeSize{1, 1};

  void Apply();

 protected:
  void OnEnable() override { Apply(); }
};

}  // namespace zolt

#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Sizes its own rectangle to what its content asks for (the layout group, text or
// image on the same object), along each axis that is not Unconstrained.
class ContentSizeFitter : public Component {
 public:
  enum class FitMode { Unconstrained, MinSize, PreferredSize };
  FitMode horizontalFit = FitMode::Unconstrained;
  FitMode verticalFit = FitMode::Unconstrained;

  // True when it changed the rectangle.
  bool Fit();
};

}  // namespace engine

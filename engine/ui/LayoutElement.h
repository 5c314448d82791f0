#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Overrides the sizes a layout group reads from a child (negative: not set), or
// takes the child out of its parent's layout.
class LayoutElement : public Component {
 public:
  bool ignoreLayout = false;
  float minWidth = -1, minHeight = -1;
  float preferredWidth = -1, preferredHeight = -1;
  float flexibleWidth = -1, flexibleHeight = -1;
};

}  // namespace engine

#pragma once
#include "engine/scene/Component.h"

namespace engine {

// Clips everything below its object to its rectangle, for drawing and for touches
// (the viewport of a scroll view).
class RectMask : public Component {};

}  // namespace engine

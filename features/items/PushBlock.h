#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// A marker component for pushed blocks; it holds nothing yet.
class PushBlock : public engine::Component {};

}  // namespace zolt

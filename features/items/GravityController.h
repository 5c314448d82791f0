#pragma once
#include "engine/scene/Component.h"

namespace zolt {

// A placeholder for board gravity; it holds nothing and does nothing yet.
class GravityController : public engine::Component {};

}  // namespace zolt

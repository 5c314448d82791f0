#pragma once
#include <memory>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace zolt {

// A block look that replaces the skin's (coin blocks).
struct SpecialBlockData {
  std::shared_ptr<const engine::Sprite> sprite;
  engine::Color effectColor = engine::Color::White();
};

}  // namespace zolt

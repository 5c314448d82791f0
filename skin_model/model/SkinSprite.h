#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"
#include "engine/render/DrawList.h"

namespace zolt {

// A skin picture drawn in code or one of the UI's icons: a kind ("block", "cell",
// "white", "soft_circle", "rounded", "trophy", "star") and its colour.
struct SkinSprite {
  std::string kind = "white";
  engine::Color color = engine::Color::White();

  static bool IsKnownKind(const std::string& kind);
  std::shared_ptr<const engine::Sprite> Resolve() const;
};

}  // namespace zolt

#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/render/DrawList.h"

namespace zolt {

// A skin's picture for lists and rewards: a small board in the skin's own
// background and cell colours with a few pieces in its block colours, so two
// skins tell apart at a glance. Painted once per key, anti-aliased.
class SkinThumbnail {
 public:
  struct Colors {
    engine::Color background;
    engine::Color cell;
    std::vector<engine::Color> blocks;  // at least one
  };
  static constexpr int kPixels = 192;

  static std::shared_ptr<const engine::Sprite> Paint(const std::string& key, const Colors& colors);
};

}  // namespace zolt

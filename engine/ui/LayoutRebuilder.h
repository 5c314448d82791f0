#pragma once
#include "engine/core/Math.h"

namespace engine {

class RectTransform;

// Runs layouts: size fitters first (deepest first), then layout groups from the top
// down, so a group sees its own final size before placing its children.
class LayoutRebuilder {
 public:
  // Lays out `rect` and everything below it now, whether or not anything changed.
  static void ForceRebuildLayoutImmediate(RectTransform& rect);
  // What a canvas does before it draws: fitters, and groups whose inputs changed.
  static void RebuildIfNeeded(RectTransform& root);

  // The sizes layouts read from an object: a LayoutElement's settings, else its
  // layout group's, else the largest of its graphics' preferred sizes.
  static Vec2 PreferredSize(RectTransform& rt);
  static Vec2 MinSize(RectTransform& rt);
  static Vec2 FlexibleSize(RectTransform& rt);
};

}  // namespace engine

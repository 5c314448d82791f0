#pragma once
#include "engine/core/Math.h"

namespace engine {
class GameObject;
}

namespace zolt {

class SkinPreview;

// Builds the preview stage under parent, a miniature game drawn in the UI: backdrop,
// level bar, score, a board with preset blocks, three tray shapes and the item
// button. The stage starts hidden.
SkinPreview& BuildSkinPreviewStage(engine::GameObject& parent, engine::Vec2 size);

}  // namespace zolt

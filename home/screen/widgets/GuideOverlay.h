#pragma once
#include <memory>
#include <string>

#include "engine/core/Math.h"

class DarkScreen;
class FingerPointer;
namespace engine {
class GameObject;
class Sprite;
}  // namespace engine

namespace zolt {

// A guide over a whole screen: a dimmer whose light is pinned on one control, and
// a hand above it that points there. Both start hidden.
struct GuideOverlay {
  DarkScreen* dark = nullptr;
  FingerPointer* finger = nullptr;

  struct Look {
    std::string dimmerName, fingerName;
    int dimmerOrder = 0, fingerOrder = 1;  // canvas sorting orders
    float dim = 0.6f;
    std::shared_ptr<engine::Sprite> hand;  // null: the style's pointing hand
    engine::Color handColor = engine::Color::White();
  };
  static GuideOverlay Build(engine::GameObject& root, const Look& look);
};

}  // namespace zolt

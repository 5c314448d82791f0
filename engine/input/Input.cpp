/*
 * Turns each frame's input snapshot into press and release edges and a single touch, by comparing
 * the new held state with the one kept from the previous call.
 */
#include "engine/input/Input.h"

namespace engine {

void Input::BeginFrame(const InputFrame& f) {
  bool wasHeld = held_;
  previous_ = position_;
  position_ = f.pointerPosition;
  held_ = f.pointerHeld;
  down_ = held_ && !wasHeld;
  up_ = !held_ && wasHeld;
  keys_ = f.keysDown;
  text_ = f.text;
  touchCount_ = f.touchCount;
  // The release frame still counts as active, so Ended is reported before the touch disappears.
  touchActive_ = held_ || up_;
  if (touchActive_) {
    touch_.fingerId = 0;
    touch_.position = position_;
    // A press starts with zero delta, so pointer movement made before it is not counted.
    touch_.deltaPosition = down_ ? Vec2{} : position_ - previous_;
    if (down_) touch_.phase = TouchPhase::Began;
    else if (up_) touch_.phase = TouchPhase::Ended;
    else if (touch_.deltaPosition == Vec2{}) touch_.phase = TouchPhase::Stationary;
    else touch_.phase = TouchPhase::Moved;
  }
}

Touch Input::GetTouch(int index) const {
  if (index != 0 || !touchActive_) return Touch{};
  return touch_;
}

}  // namespace engine

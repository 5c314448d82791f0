#pragma once
#include <set>
#include <string>
#include <vector>

#include "engine/core/Math.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;
  TouchPhase phase = TouchPhase::Began;
  Vec2 position;       // screen pixels, origin bottom-left
  Vec2 deltaPosition;  // since the previous frame
};

enum class Key {
  None, A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
  Alpha0, Alpha1, Alpha2, Alpha3, Alpha4, Alpha5, Alpha6, Alpha7, Alpha8, Alpha9,
  Escape, Space, Return, Backspace, Tab, Left, Right, Up, Down, F1, F2, F3, F4, F5, F6, F7, F8, F9, F10,
  F11, F12
};

// What the backend saw in one frame: the pointer (mouse or first finger) and keys.
struct InputFrame {
  bool pointerHeld = false;
  Vec2 pointerPosition;
  std::set<Key> keysDown;
  // Text typed this frame, in order: UTF-8 characters, '\b' for a backspace and
  // '\n' for return. Backends fill it only while text input is wanted.
  std::string text;
  // Fingers on the screen when the backend sees more than the pointer (0: only the
  // pointer counts). The desktop has one pointer, so a held key stands in for a
  // multi-finger gesture there.
  int touchCount = 0;
};

// Input state of the current frame. Backends feed one InputFrame per frame; touch
// phases are derived from the pointer: down this frame is Began, held and moved is
// Moved, held in place is Stationary, released is Ended.
class Input {
 public:
  void BeginFrame(const InputFrame& frame);

  bool GetMouseButtonDown(int button) const { return button == 0 && down_; }
  bool GetMouseButton(int button) const { return button == 0 && held_; }
  bool GetMouseButtonUp(int button) const { return button == 0 && up_; }
  Vec2 mousePosition() const { return position_; }
  int touchCount() const { return touchCount_ > 0 ? touchCount_ : (touchActive_ ? 1 : 0); }
  Touch GetTouch(int index) const;
  bool GetKeyDown(Key k) const { return keys_.count(k) > 0; }
  // This frame's typed text (see InputFrame::text).
  const std::string& inputString() const { return text_; }

  // Whether a text field wants typed text; the desktop backend starts and stops the
  // system's text entry (and its on-screen keyboard or IME) to match.
  void SetTextInputWanted(bool on) { textInputWanted_ = on; }
  bool textInputWanted() const { return textInputWanted_; }

  // Input can be switched off as a whole (the UI's event dispatch reads this too).
  void SetEnabled(bool enabled) { enabled_ = enabled; }
  bool enabled() const { return enabled_; }

 private:
  bool enabled_ = true;
  bool held_ = false, down_ = false, up_ = false;
  bool touchActive_ = false;
  Vec2 position_, previous_;
  Touch touch_;
  std::set<Key> keys_;
  std::string text_;
  int touchCount_ = 0;
  bool textInputWanted_ = false;
};

}  // namespace engine

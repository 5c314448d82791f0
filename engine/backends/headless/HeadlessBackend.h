#pragma once
#include <deque>
#include <memory>
#include <string>

#include "engine/core/Engine.h"

namespace engine {

// No window: a virtual clock that only the caller advances, and input scripted per
// frame. Deterministic for a given seed and script.
class HeadlessBackend {
 public:
  static constexpr double kFrameMs = 1000.0 / 60.0;

  explicit HeadlessBackend(EngineConfig config);
  ~HeadlessBackend();

  Engine& engine() { return *engine_; }

  // One frame lasting ms milliseconds.
  void Step(double ms = kFrameMs);
  void RunFrames(int n, double ms = kFrameMs);
  // Runs frames until the predicate holds or maxFrames pass; true when it held.
  bool RunUntil(const std::function<bool()>& predicate, int maxFrames = 6000);

  // Scripted pointer: each call shapes the next frame's input, and later frames keep
  // the last state (a held pointer stays held).
  void PointerDown(Vec2 screenPos);
  void PointerMove(Vec2 screenPos);
  void PointerUp();
  // Fingers on the screen from the next frame on, kept like a held pointer (0: the
  // pointer alone counts).
  void SetTouchCount(int n) { next_.touchCount = n; }
  // Down in the next frame only. Backspace and Return also reach a focused text
  // field, as on the desktop.
  void PressKey(Key key);
  // Types UTF-8 text in the next frame ('\b' is a backspace, '\n' a return).
  void TypeText(const std::string& utf8);

 private:
  std::unique_ptr<Engine> engine_;
  InputFrame next_;
  int inputHook_ = 0;
};

}  // namespace engine

/*
 * Runs an engine frame by frame with scripted input. Pointer, key and text calls only edit the
 * pending state in next_, which the Input hook hands over when a frame runs.
 */
#include "engine/backends/headless/HeadlessBackend.h"

namespace engine {

HeadlessBackend::HeadlessBackend(EngineConfig config) : engine_(std::make_unique<Engine>(std::move(config))) {
  inputHook_ = engine_->AddHook(Engine::Phase::Input, [this] {
    engine_->input().BeginFrame(next_);
    // Keys and text last one frame, while the pointer's position and held state carry over.
    next_.keysDown.clear();
    next_.text.clear();
  });
}

// The hook uses this object's members, so the engine goes first.
HeadlessBackend::~HeadlessBackend() { engine_.reset(); }

void HeadlessBackend::Step(double ms) { engine_->Frame(ms / 1000.0); }

void HeadlessBackend::RunFrames(int n, double ms) {
  for (int i = 0; i < n; ++i) Step(ms);
}

bool HeadlessBackend::RunUntil(const std::function<bool()>& predicate, int maxFrames) {
  for (int i = 0; i < maxFrames; ++i) {
    if (predicate()) return true;
    Step();
  }
  // Tests once more after the last step; with maxFrames 0 it tests without stepping.
  return predicate();
}

void HeadlessBackend::PointerDown(Vec2 p) {
  next_.pointerHeld = true;
  next_.pointerPosition = p;
}

void HeadlessBackend::PointerMove(Vec2 p) { next_.pointerPosition = p; }

void HeadlessBackend::PointerUp() { next_.pointerHeld = false; }

void HeadlessBackend::PressKey(Key key) {
  next_.keysDown.insert(key);
  if (key == Key::Backspace) next_.text += '\b';
  if (key == Key::Return) next_.text += '\n';
}

void HeadlessBackend::TypeText(const std::string& utf8) { next_.text += utf8; }

}  // namespace engine

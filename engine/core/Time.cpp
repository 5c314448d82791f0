/*
 * Answers clock queries from the current engine's TimeState, converting its integer microseconds
 * to seconds; with no current engine, times and the frame count read 0, the scale reads 1 and
 * setting the scale does nothing.
 */
#include "engine/core/Time.h"

#include "engine/core/Engine.h"

namespace engine {

namespace {
const TimeState* State() {
  Engine* e = Engine::Current();
  return e ? &e->time() : nullptr;
}
}  // namespace

float Time::deltaTime() { return State() ? static_cast<float>(State()->deltaMicros / 1e6) : 0.0f; }
float Time::unscaledDeltaTime() { return State() ? static_cast<float>(State()->unscaledDeltaMicros / 1e6) : 0.0f; }
float Time::time() { return State() ? static_cast<float>(State()->scaledMicros / 1e6) : 0.0f; }
float Time::unscaledTime() { return State() ? static_cast<float>(State()->unscaledMicros / 1e6) : 0.0f; }
// Stays a double: past 16384 seconds, neighbouring float values lie about 2 ms apart.
double Time::realtimeSinceStartup() { return State() ? State()->unscaledMicros / 1e6 : 0.0; }
int64_t Time::frameCount() { return State() ? State()->frameCount : 0; }
float Time::timeScale() { return State() ? State()->timeScale : 1.0f; }
void Time::SetTimeScale(float scale) {
  if (Engine* e = Engine::Current()) e->SetTimeScale(scale);
}

}  // namespace engine

#pragma once
#include <cstdint>

namespace engine {

// Frame clock of the running engine. Game time is scaled by timeScale; unscaled
// time is real time on the desktop and the virtual clock on the headless backend.
class Time {
 public:
  static float deltaTime();
  static float unscaledDeltaTime();
  static float time();
  static float unscaledTime();
  static double realtimeSinceStartup();
  static int64_t frameCount();
  static float timeScale();
  static void SetTimeScale(float scale);
};

struct TimeState {
  int64_t frameCount = 0;
  int64_t scaledMicros = 0;
  int64_t unscaledMicros = 0;
  int64_t deltaMicros = 0;
  int64_t unscaledDeltaMicros = 0;
  float timeScale = 1.0f;
};

}  // namespace engine

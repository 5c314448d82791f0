#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/reactive/ReadOnlyReactiveProperty.h"

namespace platform {
class Vibrator;
}

namespace zolt {

// Haptic feedback with three named patterns and a stored on/off switch.
// Nothing vibrates off the phone or while the switch is off.
class Vibration {
 public:
  static constexpr const char* kVibrationOnKey = "vibration_on";

  // Binds the switch and the device's vibrator; runs once (entry points call it
  // when boot has not).
  static void Init();
  // Forgets the bindings, as a new run would (tests).
  static void Shutdown();

  static engine::ReadOnlyReactiveProperty<bool> VibrationOn();
  static void SetVibrationOn(bool on);
  static bool IsVibrationAvailable();
  // The system version on a phone ("API-" nn in its description), else 0.
  static int AndroidVersion();

  static void Vibrate(int64_t milliseconds, int amplitude);
  static void Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat);
  static void Vibrate();
  static void Cancel();
  static bool HasVibrator();

  static void VibratePop();   // 50 ms at 30
  static void VibratePeek();  // 100 ms at 30
  static void VibrateNope();  // 0, 50, 50, 50 ms at 0, 30, 30, 30
};

}  // namespace zolt

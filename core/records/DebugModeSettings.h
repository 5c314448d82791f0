#pragma once
#include <memory>
#include <string>

#include "engine/reactive/ReactiveProperty.h"

namespace Korvi {
class RecordBoolProperty;
}

namespace zolt {

// The debug-mode flag (read once per run) and the device's advertising id.
class DebugModeSettings {
 public:
  // Fixed and deliberately not a word a player would guess.
  static constexpr const char* kDebugFlagKey = "zq_dm_7f3c";

  // Made by the boot component: the stored flag, or set when the build's debug
  // switch is on (which stores it as set).
  static void Bind(bool buildDebugSwitch);
  static bool IsDebugMode();
  // The bound flag (null before Bind): followers see switch-offs at once.
  static engine::ReactiveProperty<bool>* SET();
  // Stores the flag and quits at once; the new mode applies at the next start.
  static void SetDebugMode(bool on);
  static engine::ReactiveProperty<std::string>& AdId();
  // Forgets the binding, as a new run would (tests).
  static void Shutdown();
};

}  // namespace zolt

/*
 * Keeps one process-wide vibrator in a function-local static; passing null to SetDevice installs a
 * fresh default, so Device never returns null.
 */
#include "platform/device/Vibrator.h"

namespace platform {

namespace {
std::shared_ptr<Vibrator>& Slot() {
  static std::shared_ptr<Vibrator> device = std::make_shared<Vibrator>();
  return device;
}
}  // namespace

std::shared_ptr<Vibrator> Vibrator::Device() { return Slot(); }

void Vibrator::SetDevice(std::shared_ptr<Vibrator> vibrator) {
  Slot() = vibrator ? std::move(vibrator) : std::make_shared<Vibrator>();
}

}  // namespace platform

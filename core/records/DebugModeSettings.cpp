/*
 * Keeps one process-wide debug record, empty until Bind makes it, and reads as not in debug mode
 * while it is empty.
 */
#include "core/records/DebugModeSettings.h"

#include "engine/core/Application.h"
#include "framework/records/RecordBoolProperty.h"

namespace zolt {

namespace {
std::unique_ptr<Korvi::RecordBoolProperty>& Record() {
  static std::unique_ptr<Korvi::RecordBoolProperty> set;
  return set;
}
}  // namespace

void DebugModeSettings::Bind(bool buildDebugSwitch) {
  Record() = std::make_unique<Korvi::RecordBoolProperty>(kDebugFlagKey, false);
  // A stored true survives a build with the switch off, as false only keeps what was stored.
  Record()->SetValue(Record()->Value() || buildDebugSwitch);
}

engine::ReactiveProperty<bool>* DebugModeSettings::SET() { return Record().get(); }

bool DebugModeSettings::IsDebugMode() { return Record() && Record()->Value(); }

void DebugModeSettings::SetDebugMode(bool on) {
  if (!Record()) Bind(false);
  // Stored even when unchanged.
  Record()->SetValueAndForceNotify(on);
  engine::Application::Quit();
}

engine::ReactiveProperty<std::string>& DebugModeSettings::AdId() {
  static engine::ReactiveProperty<std::string> adId{std::string()};
  return adId;
}

// Destroys the record, so a pointer obtained from SET must not be used afterwards.
void DebugModeSettings::Shutdown() { Record().reset(); }

}  // namespace zolt

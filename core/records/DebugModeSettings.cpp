#include "core/records/DebugModeSettings.h"

#include "engine/core/Application.h"
#include "framework/records/RecordBoolProperty.h"

namespace zolt {

namespace {
std::unique_ptr<Korvi::RecordBoolProperty>& SET() {
  static std::unique_ptr<Korvi::RecordBoolProperty> set;
  return set;
}
}  // namespace

void DebugModeSettings::Bind(bool buildDebugSwitch) {
  SET() = std::make_unique<Korvi::RecordBoolProperty>(kDebugFlagKey, false);
  SET()->SetValue(SET()->Value() || buildDebugSwitch);
}

bool DebugModeSettings::IsDebugMode() { return SET() && SET()->Value(); }

void DebugModeSettings::SetDebugMode(bool on) {
  if (!SET()) Bind(false);
  // Stored even when unchanged.
  SET()->SetValueAndForceNotify(on);
  engine::Application::Quit();
}

engine::ReactiveProperty<std::string>& DebugModeSettings::AdId() {
  static engine::ReactiveProperty<std::string> adId{std::string()};
  return adId;
}

void DebugModeSettings::Shutdown() { SET().reset(); }

}  // namespace zolt

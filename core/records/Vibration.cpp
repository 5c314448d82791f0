/*
 * Sends vibration requests to the device, after checking the platform and the player's switch.
 * Public calls reach the shared state through Ready, which binds it when needed; once that has
 * happened, a method can use S directly. The system version then chooses between calls with
 * amplitudes and plain ones.
 */
#include "core/records/Vibration.h"

#include <charconv>
#include <optional>
#include <string>

#include "framework/records/RecordBoolProperty.h"
#include "platform/device/Vibrator.h"

namespace zolt {

namespace {
struct State {
  bool initialized = false;
  std::unique_ptr<Korvi::RecordBoolProperty> _vibrationOn;
  std::shared_ptr<platform::Vibrator> vibrator;
};
State& S() {
  static State s;
  return s;
}
State& Ready() {
  Vibration::Init();
  return S();
}
// Android offers amplitude control from API level 26.
constexpr int kAmplitudeFromVersion = 26;
}  // namespace

void Vibration::Init() {
  State& s = S();
  if (s.initialized) return;
  s._vibrationOn = std::make_unique<Korvi::RecordBoolProperty>(kVibrationOnKey, true);
  s.vibrator = platform::Vibrator::Device();
  s.initialized = true;
}

// Clears the initialized mark along with the bindings, so the next call through Ready binds anew.
void Vibration::Shutdown() { S() = State{}; }

engine::ReadOnlyReactiveProperty<bool> Vibration::VibrationOn() { return Ready()._vibrationOn->AsReadOnly(); }

void Vibration::SetVibrationOn(bool on) { Ready()._vibrationOn->SetValue(on); }

bool Vibration::IsVibrationAvailable() {
  State& s = Ready();
  return s.vibrator->IsMobilePlatform() && s._vibrationOn->Value();
}

int Vibration::AndroidVersion() {
  State& s = Ready();
  if (!s.vibrator->IsMobilePlatform()) return 0;
  const std::string& os = s.vibrator->OperatingSystem();
  const size_t at = os.find("API-");
  // Six characters are needed from the match on: "API-" and two digits.
  if (at == std::string::npos || at + 6 > os.size()) return 0;  // an unreadable description counts as old
  int version = 0;
  const char* first = os.data() + at + 4;
  auto [end, ec] = std::from_chars(first, first + 2, version);
  // Both characters must be digits: "API-26" gives 26, while "API-9 " stops after one and gives 0.
  return ec == std::errc() && end == first + 2 ? version : 0;
}

void Vibration::Vibrate(int64_t milliseconds, int amplitude) {
  if (!IsVibrationAvailable()) return;
  // Below that version the amplitude is dropped and only the duration is used.
  if (AndroidVersion() >= kAmplitudeFromVersion)
    S().vibrator->VibrateOneShot(milliseconds, amplitude);
  else
    S().vibrator->Vibrate(milliseconds);
}

void Vibration::Vibrate(const std::vector<int64_t>& pattern, const std::vector<int>& amplitudes, int repeat) {
  if (!IsVibrationAvailable()) return;
  if (AndroidVersion() >= kAmplitudeFromVersion)
    S().vibrator->VibrateWaveform(pattern, amplitudes, repeat);
  else
    S().vibrator->Vibrate(pattern, repeat);
}

void Vibration::Vibrate() {
  if (IsVibrationAvailable()) S().vibrator->VibrateDefault();
}

// The switch is not consulted, so a vibration already running can be stopped after it was turned
// off.
void Vibration::Cancel() {
  if (Ready().vibrator->IsMobilePlatform()) S().vibrator->Cancel();
}

bool Vibration::HasVibrator() {
  State& s = Ready();
  return s.vibrator->IsMobilePlatform() && s.vibrator->HasVibrator();
}

void Vibration::VibratePop() { Vibrate(50, 30); }

void Vibration::VibratePeek() { Vibrate(100, 30); }

// The leading 0 starts the pattern without a wait, and on Android a repeat index of -1 plays it
// once.
void Vibration::VibrateNope() { Vibrate({0, 50, 50, 50}, {0, 30, 30, 30}, -1); }

}  // namespace zolt

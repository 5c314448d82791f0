#pragma once
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The phone's vibrator as the game reaches it. The stand-in does not vibrate: it
// records each call, and says whether it plays a phone and which system it runs.
class Vibrator {
 public:
  struct Call {
    enum class Kind { Duration, OneShot, Pattern, Waveform, Default, Cancel };
    Kind kind;
    std::vector<int64_t> timings;  // one entry for a duration or one shot
    std::vector<int> amplitudes;   // empty where none is passed
    int repeat = -1;
    bool operator==(const Call&) const = default;
  };

  Vibrator() = default;
  Vibrator(bool mobile, std::string operatingSystem, bool hasVibrator = true)
      : mobile_(mobile), os_(std::move(operatingSystem)), hasVibrator_(hasVibrator) {}

  bool IsMobilePlatform() const { return mobile_; }
  // The system description, "Android OS 8.0.0 / API-26 (...)" on a phone.
  const std::string& OperatingSystem() const { return os_; }
  bool HasVibrator() const { return hasVibrator_; }

  // Below system version 26.
  void Vibrate(int64_t milliseconds) { calls_.push_back({Call::Kind::Duration, {milliseconds}, {}, -1}); }
  void Vibrate(const std::vector<int64_t>& pattern, int repeat) { calls_.push_back({Call::Kind::Pattern, pattern, {}, repeat}); }
  // From system version 26 on.
  void VibrateOneShot(int64_t milliseconds, int amplitude) {
    calls_.push_back({Call::Kind::OneShot, {milliseconds}, {amplitude}, -1});
  }
  void VibrateWaveform(const std::vector<int64_t>& timings, const std::vector<int>& amplitudes, int repeat) {
    calls_.push_back({Call::Kind::Waveform, timings, amplitudes, repeat});
  }
  // The engine's default short vibration.
  void VibrateDefault() { calls_.push_back({Call::Kind::Default, {}, {}, -1}); }
  void Cancel() { calls_.push_back({Call::Kind::Cancel, {}, {}, -1}); }

  const std::vector<Call>& Calls() const { return calls_; }
  void ClearCalls() { calls_.clear(); }

  // The device's vibrator: a desktop one unless a test or backend installs another.
  static std::shared_ptr<Vibrator> Device();
  static void SetDevice(std::shared_ptr<Vibrator> vibrator);

 private:
  bool mobile_ = false;
  std::string os_ = "Desktop";
  bool hasVibrator_ = false;
  std::vector<Call> calls_;
};

}  // namespace platform

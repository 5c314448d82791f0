#pragma once
#include <string>
#include <vector>

namespace platform {

// The second ad network SDK the mediation starts beside its own: a test device is
// registered with it, it is given its SDK key and initialised. Nothing is shown
// through it here; the calls are recorded. A key that is not 86 letters, digits,
// "-" or "_" is refused with a warning and the SDK stays uninitialised.
class SecondaryAdSdk {
 public:
  static constexpr size_t kKeyLength = 86;

  void AddTestDeviceAdvertisingId(const std::string& id);
  void SetSdkKey(const std::string& key);
  void Initialize();
  bool Initialized() const { return initialized_; }
  static bool IsValidKey(const std::string& key);

  // "test device ID", "sdk key", "init"
  const std::vector<std::string>& Calls() const { return calls_; }

 private:
  std::string key_;
  bool initialized_ = false;
  std::vector<std::string> calls_;
};

}  // namespace platform

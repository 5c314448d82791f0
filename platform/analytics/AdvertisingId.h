#pragma once
#include <functional>
#include <string>

namespace platform {

// The system's advertising identifier. The stand-in answers at once with the id and
// tracking permission it was given (a desktop has none: empty id, no tracking).
class AdvertisingId {
 public:
  using Callback = std::function<void(const std::string& advertisingId, bool trackingEnabled, const std::string& error)>;

  static void RequestAdvertisingIdentifierAsync(Callback callback);
  static void SetDeviceAnswer(std::string advertisingId, bool trackingEnabled);
};

}  // namespace platform

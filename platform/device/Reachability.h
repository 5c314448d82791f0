#pragma once
#include <functional>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrierDataNetwork, ReachableViaLocalAreaNetwork };

// Whether the device has a route to the internet. The desktop stand-in answers
// "local network" unless a test or an option scripts another answer. Main thread.
class Reachability {
 public:
  static NetworkReachability Current();
  // Carrier data and local network both count.
  static bool IsOnline() { return Current() != NetworkReachability::NotReachable; }

  static void Set(NetworkReachability value);
  // Asked at every read (a test's script of changes over time).
  static void SetSource(std::function<NetworkReachability()> source);
  static void Reset();
};

}  // namespace platform

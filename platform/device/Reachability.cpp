/*
 * Answers from a callback when one is installed, else from a fixed value.
 */
#include "platform/device/Reachability.h"

namespace platform {

namespace {

std::function<NetworkReachability()>& Source() {
  static std::function<NetworkReachability()> source;
  return source;
}

NetworkReachability& Fixed() {
  static NetworkReachability value = NetworkReachability::ReachableViaLocalAreaNetwork;
  return value;
}

}  // namespace

NetworkReachability Reachability::Current() { return Source() ? Source()() : Fixed(); }

void Reachability::Set(NetworkReachability value) {
  // The source takes precedence in Current, so it must go or the new value would have no effect.
  Source() = nullptr;
  Fixed() = value;
}

// Leaves the fixed value alone: an empty source brings back the last one Set.
void Reachability::SetSource(std::function<NetworkReachability()> source) { Source() = std::move(source); }

void Reachability::Reset() { Set(NetworkReachability::ReachableViaLocalAreaNetwork); }

}  // namespace platform

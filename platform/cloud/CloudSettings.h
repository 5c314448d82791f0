#pragma once
#include <string>

namespace platform {

// A cloud region by its system name ("us-east-1").
struct RegionEndpoint {
  std::string systemName;
  static RegionEndpoint USEast1() { return {"us-east-1"}; }
  bool operator==(const RegionEndpoint&) const = default;
};

// Where the cloud identity and table services are served from. With no endpoint
// (the default) they read <data dir>/cloud.json; with one, they speak HTTP to it.
class CloudSettings {
 public:
  static const RegionEndpoint& DefaultRegion();
  static void SetDefaultRegion(RegionEndpoint region);

  static const std::string& Endpoint();
  // False (and the endpoint unchanged) for an address that is neither https nor
  // plain http to this machine: the requests carry the player's login tokens.
  // An empty text goes back to the local file.
  static bool SetEndpoint(std::string url);

  // The transport's own limit for one request (the callers may wait less).
  static long RequestTimeoutMs();
  static void SetRequestTimeoutMs(long ms);

  static std::string LocalFilePath();
  // Back to the defaults (tests).
  static void Reset();
};

}  // namespace platform

#pragma once
#include <map>
#include <string>
#include <string_view>

#include "platform/cloud/CloudSettings.h"

namespace platform {

// Guest identity credentials of an identity pool, to which logins of social
// providers can be added. The login tokens are secrets: nothing here logs them,
// and they leave the process only inside requests to the configured endpoint.
class GuestCredentials {
 public:
  // Throws std::invalid_argument unless poolId is "<region>:<8-4-4-4-12 hex UUID>".
  GuestCredentials(std::string poolId, RegionEndpoint region);

  static bool IsValidPoolId(std::string_view poolId);

  const std::string& PoolId() const { return poolId_; }
  const RegionEndpoint& Region() const { return region_; }

  // Replaces an earlier login of the same provider.
  void AddLogin(const std::string& providerKey, std::string token);
  bool HasLogin(const std::string& providerKey) const { return logins_.contains(providerKey); }
  const std::map<std::string, std::string>& Logins() const { return logins_; }

 private:
  std::string poolId_;
  RegionEndpoint region_;
  std::map<std::string, std::string> logins_;
};

}  // namespace platform

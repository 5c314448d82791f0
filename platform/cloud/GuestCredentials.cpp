/*
 * Validates an identity pool id on construction and keeps the logins attached to it, one token per
 * provider key.
 */
#include "platform/cloud/GuestCredentials.h"

#include <stdexcept>

namespace platform {

namespace {

bool IsHex(char c) { return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F'); }

bool IsUuid(std::string_view s) {
  if (s.size() != 36) return false;
  for (size_t i = 0; i < s.size(); ++i) {
    // 36 characters are 32 hex digits and 4 dashes, the dashes at indexes 8, 13, 18 and 23.
    const bool dash = i == 8 || i == 13 || i == 18 || i == 23;
    if (dash ? s[i] != '-' : !IsHex(s[i])) return false;
  }
  return true;
}

}  // namespace

bool GuestCredentials::IsValidPoolId(std::string_view poolId) {
  // Splits at the first colon; a second one would fall in the UUID part and be rejected there.
  const size_t colon = poolId.find(':');
  if (colon == std::string_view::npos || colon == 0) return false;
  for (char c : poolId.substr(0, colon))
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-')) return false;
  return IsUuid(poolId.substr(colon + 1));
}

GuestCredentials::GuestCredentials(std::string poolId, RegionEndpoint region)
    : poolId_(std::move(poolId)), region_(std::move(region)) {
  // Tests the member, because the parameter has already been moved from.
  if (!IsValidPoolId(poolId_)) throw std::invalid_argument("Identity pool id is not <region>:<UUID>");
}

void GuestCredentials::AddLogin(const std::string& providerKey, std::string token) {
  logins_[providerKey] = std::move(token);
}

}  // namespace platform

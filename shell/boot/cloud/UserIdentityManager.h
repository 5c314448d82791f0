#pragma once
#include <memory>
#include <string>

#include "platform/cloud/GuestCredentials.h"

namespace zolt {

// The cloud identity of the installation: guest credentials of the identity pool,
// to which the player's social login is added when there is one. Login tokens are
// secrets and never reach the log.
class UserIdentityManager {
 public:
  // The identity pool, "<region>:<UUID>"; a build setting (see CloudSetup).
  static void SetIdentityPoolId(std::string poolId);
  static const std::string& IdentityPoolId();

  // Boot: default region "us-east-1", the guest credentials, the social-login
  // service launched (a player already logged in is added when it is ready).
  // A malformed pool id leaves no credentials, with a warning.
  static void Initialize();
  // Null before Initialize.
  static platform::GuestCredentials* Credentials();

  // An interactive social login with the read permission "email".
  static void SocialLogin();

  // Forgets the credentials, as a new process would (tests).
  static void Shutdown();

 private:
  static void AddLoginToCredentials(const std::string& token);
};

}  // namespace zolt

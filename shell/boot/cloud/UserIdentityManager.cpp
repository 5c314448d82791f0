/*
 * Keeps one process-wide cloud identity and adds a social login to it, either one found when the
 * login service reports ready or one the player makes later. SetIdentityPoolId has to come before
 * Initialize, which reads the pool id once to build the credentials. Both login paths end in
 * AddLoginToCredentials, which does nothing while there are no credentials. A generation number
 * ties each ready callback to the Initialize call that registered it.
 */
#include "shell/boot/cloud/UserIdentityManager.h"

#include <optional>
#include <stdexcept>

#include "engine/core/Log.h"
#include "platform/cloud/CloudSettings.h"
#include "platform/social/SocialLogin.h"

namespace zolt {

namespace {
struct IdentityState {
  std::string poolId;
  std::unique_ptr<platform::GuestCredentials> credentials;
  // Counts Initialize calls, so a ready report of an earlier run is ignored.
  int generation = 0;
};
// The function-local static is built on first use, so the state is ready even for a call made
// during static initialization.
IdentityState& State() {
  static IdentityState state;
  return state;
}
}  // namespace

void UserIdentityManager::SetIdentityPoolId(std::string poolId) { State().poolId = std::move(poolId); }
const std::string& UserIdentityManager::IdentityPoolId() { return State().poolId; }

void UserIdentityManager::Initialize() {
  IdentityState& s = State();
  platform::CloudSettings::SetDefaultRegion(platform::RegionEndpoint::USEast1());
  try {
    s.credentials = std::make_unique<platform::GuestCredentials>(s.poolId, platform::CloudSettings::DefaultRegion());
  } catch (const std::invalid_argument& e) {
    // A bad build setting must not stop the boot: without credentials the cloud
    // reads fail and are skipped, as when the service cannot be reached.
    s.credentials.reset();
    engine::Log::Warning("Cloud identity not set up: {0}", e.what());
  }
  // Raised even when the credentials could not be made, so callbacks of earlier runs go stale in
  // any case. After two Initialize calls, for example, the first callback holds 1 while the state
  // holds 2, and it returns without adding a login.
  const int generation = ++s.generation;
  platform::SocialLogin::Init([generation] {
    if (generation != State().generation || !State().credentials) return;
    if (const auto& token = platform::SocialLogin::CurrentAccessToken()) AddLoginToCredentials(token->tokenString);
  });
}

platform::GuestCredentials* UserIdentityManager::Credentials() { return State().credentials.get(); }

void UserIdentityManager::AddLoginToCredentials(const std::string& token) {
  platform::GuestCredentials* credentials = Credentials();
  // An interactive login can finish after Shutdown, or after an Initialize that produced no
  // credentials; the token is then dropped.
  if (!credentials) return;
  credentials->AddLogin(platform::SocialLogin::ProviderKey(), token);
  engine::Log::Info("Social login added to the cloud credentials");
}

void UserIdentityManager::SocialLogin() {
  platform::SocialLogin::LogInWithReadPermissions({"email"}, [](const platform::LoginResult& result) {
    if (result.cancelled) {
      engine::Log::Info("Social login failed :: " + result.error);
      return;
    }
    if (!result.accessToken) return;
    AddLoginToCredentials(result.accessToken->tokenString);
  });
}

void UserIdentityManager::Shutdown() {
  State().credentials.reset();
  // Makes a ready callback that is still outstanding return early, even if a later Initialize has
  // created new credentials by then.
  ++State().generation;
}

}  // namespace zolt

#pragma once
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace platform {

struct AccessToken {
  std::string tokenString;  // a secret: never log it
  std::string userId;
};

struct LoginResult {
  bool cancelled = false;
  std::string error;                       // empty on success
  std::optional<AccessToken> accessToken;  // set on success only
};

// The social-login service. The stand-in answers on the next frame (or at once
// without an engine): Init reports ready, LogInWithReadPermissions reports the
// scripted outcome (a success with a fresh token unless told otherwise). Main thread.
class SocialLogin {
 public:
  enum class Outcome { Success, Cancel, Failure };

  static void Init(std::function<void()> onReady);
  static bool IsInitialized();
  static bool IsLoggedIn() { return CurrentAccessToken().has_value(); }
  static const std::optional<AccessToken>& CurrentAccessToken();
  static void LogInWithReadPermissions(std::vector<std::string> permissions,
                                       std::function<void(const LoginResult&)> callback);
  static void LogOut();

  // The provider's identity key, its host name, under which a login is added to
  // the cloud credentials (a setting).
  static const std::string& ProviderKey();
  static void SetProviderKey(std::string key);

  // Tests: the next login's outcome (the token for a success, the error text for a
  // failure), a player already logged in at start, the permissions last asked for.
  static void ScriptNextLogin(Outcome outcome, std::string tokenOrError = {});
  static void ScriptLoggedIn(std::optional<AccessToken> token);
  static const std::vector<std::string>& LastPermissions();
  static void Reset();
};

}  // namespace platform

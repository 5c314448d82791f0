/*
 * Simulates a login service from scripted state, without contacting a provider. The static methods
 * share one State object: a login call takes the scripted outcome and builds its result at once,
 * and Later delivers that result. Only on delivery does the token become the current one.
 * ScriptNextLogin has to come before the login it should affect.
 */
#include "platform/social/SocialLogin.h"

#include "engine/async/Scheduler.h"
#include "engine/core/Engine.h"

namespace platform {

namespace {

constexpr const char* kDefaultProvider = "login.social.example";

struct State {
  bool initialized = false;
  std::optional<AccessToken> token;
  SocialLogin::Outcome next = SocialLogin::Outcome::Success;
  std::string nextText;
  std::vector<std::string> permissions;
  std::string provider = kDefaultProvider;
  int logins = 0;
};

State& S() {
  static State s;
  return s;
}

// With an engine, fn waits for the next frame and is dropped if that wait is canceled, so its
// callback may not run. Without an engine, fn runs before Later returns.
void Later(std::function<void()> fn) {
  if (auto* e = engine::Engine::Current()) {
    e->GetScheduler().NextFrame([fn = std::move(fn)](bool canceled) {
      if (!canceled) fn();
    });
  } else {
    fn();
  }
}

}  // namespace

void SocialLogin::Init(std::function<void()> onReady) {
  Later([onReady = std::move(onReady)] {
    // Set before the callback, so that IsInitialized is already true inside it.
    S().initialized = true;
    if (onReady) onReady();
  });
}

bool SocialLogin::IsInitialized() { return S().initialized; }

const std::optional<AccessToken>& SocialLogin::CurrentAccessToken() { return S().token; }

void SocialLogin::LogInWithReadPermissions(std::vector<std::string> permissions,
                                           std::function<void(const LoginResult&)> callback) {
  auto& s = S();
  s.permissions = std::move(permissions);
  LoginResult result;
  switch (s.next) {
    case Outcome::Success: {
      AccessToken token;
      // The counter moves only when no text was scripted, so generated tokens differ from login to
      // login, starting with number 1.
      token.tokenString = s.nextText.empty() ? "stand-in-token-" + std::to_string(++s.logins) : s.nextText;
      token.userId = "stand-in-user";
      result.accessToken = token;
      break;
    }
    case Outcome::Cancel:
      result.cancelled = true;
      result.error = s.nextText.empty() ? "User cancelled login" : s.nextText;
      break;
    case Outcome::Failure:
      result.error = s.nextText.empty() ? "Login failed" : s.nextText;
      break;
  }
  // The script is used up by the call, not by its answer: a second login before the next frame
  // already gets the default success.
  s.next = Outcome::Success;
  s.nextText.clear();
  Later([result = std::move(result), callback = std::move(callback)] {
    // Stored before the callback runs, so IsLoggedIn is true inside it. A cancel or failure leaves
    // an existing token in place.
    if (result.accessToken) S().token = result.accessToken;
    if (callback) callback(result);
  });
}

void SocialLogin::LogOut() { S().token.reset(); }

const std::string& SocialLogin::ProviderKey() { return S().provider; }
void SocialLogin::SetProviderKey(std::string key) { S().provider = std::move(key); }

void SocialLogin::ScriptNextLogin(Outcome outcome, std::string tokenOrError) {
  S().next = outcome;
  S().nextText = std::move(tokenOrError);
}

void SocialLogin::ScriptLoggedIn(std::optional<AccessToken> token) { S().token = std::move(token); }

const std::vector<std::string>& SocialLogin::LastPermissions() { return S().permissions; }

void SocialLogin::Reset() { S() = State{}; }

}  // namespace platform

#include "platform/messaging/Messaging.h"

#include <fmt/format.h>

#include <random>

#include "engine/async/Awaiters.h"
#include "engine/async/Cancellation.h"

namespace platform {

namespace {

struct State {
  Messaging::Outcome outcome = Messaging::Outcome::Token;
  std::string text;  // the scripted token or error; empty: the run's own token
  std::string runToken;
  int requests = 0;
};

State& S() {
  static State s;
  return s;
}

// Not from the game's seeded random: a token must not shift the game's dice.
std::string NewToken() {
  std::random_device rd;
  std::string token;
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", rd());
  return token;
}

}  // namespace

engine::Task<std::string> Messaging::GetTokenAsync() {
  auto& s = S();
  ++s.requests;
  const Outcome outcome = s.outcome;
  std::string text = s.text;
  co_await engine::NextFrame();
  if (outcome == Outcome::Failure) throw MessagingError(text.empty() ? "Token request failed" : text);
  if (outcome == Outcome::Cancel) throw engine::TaskCanceled{};
  if (!text.empty()) co_return text;
  if (S().runToken.empty()) S().runToken = NewToken();
  co_return S().runToken;
}

void Messaging::Script(Outcome outcome, std::string tokenOrError) {
  S().outcome = outcome;
  S().text = std::move(tokenOrError);
}

int Messaging::TokenRequests() { return S().requests; }

void Messaging::Reset() { S() = State{}; }

}  // namespace platform

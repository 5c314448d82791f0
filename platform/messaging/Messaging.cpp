/*
 * Simulates push messaging with one static State that holds the scripts, the handlers, the
 * subscribed topics and a record of calls. Token and topic requests take their scripted result
 * first, wait a frame, and then succeed or throw. A successful token request tells the token
 * handlers before its own caller gets the token. Messages skip the wait: Deliver calls the
 * handlers directly.
 */
#include "platform/messaging/Messaging.h"

#include <fmt/format.h>

#include <map>
#include <random>
#include <set>
#include <vector>

#include "engine/async/Awaiters.h"
#include "engine/async/Cancellation.h"

namespace platform {

namespace {

struct State {
  Messaging::Outcome outcome = Messaging::Outcome::Token;
  std::string text;  // the scripted token or error; empty: the run's own token
  std::string runToken;
  int requests = 0;
  std::set<std::string> topics;
  std::vector<std::string> topicCalls;
  bool topicFailure = false;
  int nextHandler = 0;
  std::map<int, std::function<void(const std::string&)>> tokenHandlers;
  std::map<int, std::function<void(const Messaging::Message&)>> messageHandlers;
};

State& S() {
  static State s;
  return s;
}

// Not from the game's seeded random: a token must not shift the game's dice.
std::string NewToken() {
  std::random_device rd;
  std::string token;
  // Four 32-bit values padded to eight digits each always give 32 characters; without the padding
  // a small value would shorten the token.
  for (int i = 0; i < 4; ++i) token += fmt::format("{:08x}", rd());
  return token;
}

// Calls a copy of the handlers, so that one may remove itself or add another.
template <typename Handlers, typename Arg>
void Tell(const Handlers& handlers, const Arg& arg) {
  const Handlers copy = handlers;
  for (const auto& [id, handler] : copy) handler(arg);
}

template <typename Handlers, typename Handler>
engine::Subscription Add(Handlers& (*handlers)(), Handler handler) {
  // Both maps draw from one counter, so ids start at 1 and follow the order of adding, which is
  // also the order of calling, as the map is sorted by id.
  const int id = ++S().nextHandler;
  handlers().emplace(id, std::move(handler));
  // Ending the subscription erases by id, which does nothing if the handler is already gone.
  return engine::Subscription::Create([handlers, id] { handlers().erase(id); });
}

std::map<int, std::function<void(const std::string&)>>& TokenHandlers() { return S().tokenHandlers; }
std::map<int, std::function<void(const Messaging::Message&)>>& MessageHandlers() { return S().messageHandlers; }

}  // namespace

engine::Subscription Messaging::AddTokenReceived(std::function<void(const std::string&)> handler) {
  return Add(&TokenHandlers, std::move(handler));
}

engine::Subscription Messaging::AddMessageReceived(std::function<void(const Message&)> handler) {
  return Add(&MessageHandlers, std::move(handler));
}

void Messaging::Deliver(const Message& message) { Tell(S().messageHandlers, message); }

engine::Task<std::string> Messaging::GetTokenAsync() {
  auto& s = S();
  ++s.requests;
  // The script is copied before the wait, so a Script call made during that frame affects the next
  // request and not this one.
  const Outcome outcome = s.outcome;
  std::string text = s.text;
  co_await engine::NextFrame();
  if (outcome == Outcome::Failure) throw MessagingError(text.empty() ? "Token request failed" : text);
  if (outcome == Outcome::Cancel) throw engine::TaskCanceled{};
  if (text.empty()) {
    // Made on first need and then reused, so unscripted requests give the same token until Reset.
    // A scripted token is passed on without being stored here.
    if (S().runToken.empty()) S().runToken = NewToken();
    text = S().runToken;
  }
  Tell(S().tokenHandlers, text);
  co_return text;
}

namespace {
// Checks plain ASCII ranges, so the result does not depend on the locale. An empty name, one of
// 901 characters or one with a slash or a space is refused.
bool ValidTopic(const std::string& topic) {
  if (topic.empty() || topic.size() > 900) return false;
  for (char c : topic) {
    const bool ok = (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
                    c == '_' || c == '.' || c == '~' || c == '%';
    if (!ok) return false;
  }
  return true;
}

engine::Task<> TopicCall(std::string topic, bool subscribe) {
  // Recorded before the wait and before the name is checked, which is why failed calls appear in
  // the list as well.
  S().topicCalls.push_back((subscribe ? "+" : "-") + topic);
  const bool fail = S().topicFailure;
  co_await engine::NextFrame();
  // Checked after the wait, so a bad name fails on the next frame like a scripted failure, and
  // wins when both apply. The topic set is touched only after both checks.
  if (!ValidTopic(topic)) throw MessagingError("Invalid topic name");
  if (fail) throw MessagingError("Topic request failed");
  if (subscribe)
    S().topics.insert(topic);
  else
    S().topics.erase(topic);
}
}  // namespace

engine::Task<> Messaging::SubscribeToTopicAsync(std::string topic) { return TopicCall(std::move(topic), true); }

engine::Task<> Messaging::UnsubscribeFromTopicAsync(std::string topic) { return TopicCall(std::move(topic), false); }

bool Messaging::IsSubscribed(const std::string& topic) { return S().topics.count(topic) > 0; }

const std::vector<std::string>& Messaging::TopicCalls() { return S().topicCalls; }

void Messaging::ScriptTopicFailure(bool fail) { S().topicFailure = fail; }

void Messaging::Script(Outcome outcome, std::string tokenOrError) {
  S().outcome = outcome;
  S().text = std::move(tokenOrError);
}

int Messaging::TokenRequests() { return S().requests; }

// Drops the handlers, topics, scripts and counters together, and the run's token, so the next
// unscripted request makes a new one.
void Messaging::Reset() { S() = State{}; }

}  // namespace platform

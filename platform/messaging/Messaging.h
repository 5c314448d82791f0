#pragma once
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/async/Task.h"
#include "engine/reactive/Subscription.h"

namespace platform {

class MessagingError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The push-messaging service. The token is a secret of the installation: callers
// must not log it. The stand-in answers on the next frame with a random token made
// once per run, unless a test scripts a failure or a cancellation.
class Messaging {
 public:
  enum class Outcome { Token, Failure, Cancel };
  struct Message {
    std::string from;
  };

  // Handlers told of each token handed out and of each message that arrives; the
  // subscription removes them.
  static engine::Subscription AddTokenReceived(std::function<void(const std::string& token)> handler);
  static engine::Subscription AddMessageReceived(std::function<void(const Message&)> handler);
  // The stand-in has no server: a message to deliver comes from a test or a tool.
  static void Deliver(const Message& message);

  // A failure throws MessagingError, a cancellation engine::TaskCanceled.
  static engine::Task<std::string> GetTokenAsync();

  // Topic subscriptions, answered on the next frame. A topic must be 1 to 900 of
  // the characters A-Z a-z 0-9 - _ . ~ %; another name, or a scripted failure, throws
  // MessagingError and changes nothing.
  static engine::Task<> SubscribeToTopicAsync(std::string topic);
  static engine::Task<> UnsubscribeFromTopicAsync(std::string topic);
  static bool IsSubscribed(const std::string& topic);
  // Every topic call in order, as "+topic" or "-topic", also the failed ones.
  static const std::vector<std::string>& TopicCalls();
  static void ScriptTopicFailure(bool fail);

  static void Script(Outcome outcome, std::string tokenOrError = {});
  static int TokenRequests();
  static void Reset();
};

}  // namespace platform

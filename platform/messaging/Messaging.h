#pragma once
#include <stdexcept>
#include <string>

#include "engine/async/Task.h"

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

  // A failure throws MessagingError, a cancellation engine::TaskCanceled.
  static engine::Task<std::string> GetTokenAsync();

  static void Script(Outcome outcome, std::string tokenOrError = {});
  static int TokenRequests();
  static void Reset();
};

}  // namespace platform

#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A failed cloud request: no connection, a refused call, a time-out, an answer
// that is not what the service sends. The text says which.
class CloudError : public std::runtime_error {
 public:
  explicit CloudError(const std::string& what, bool timedOut = false)
      : std::runtime_error(what), timedOut_(timedOut) {}
  bool TimedOut() const { return timedOut_; }

 private:
  bool timedOut_;
};

}  // namespace platform

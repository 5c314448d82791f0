/*
 * Carries the message of a failed HTTP exchange and a flag that sets time-outs apart from other
 * failures.
 */
#pragma once
#include <stdexcept>
#include <string>

namespace platform {

class HttpError : public std::runtime_error {
 public:
  explicit HttpError(const std::string& what, bool timedOut = false)
      : std::runtime_error(what), timedOut_(timedOut) {}
  bool TimedOut() const { return timedOut_; }

 private:
  bool timedOut_;
};

}  // namespace platform

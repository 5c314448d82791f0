#pragma once
#include <stdexcept>
#include <string>

namespace platform {

// A download that gave nothing usable: no answer, an HTTP error, a time-out, bytes
// that do not match their hash or are no bundle.
class DownloadError : public std::runtime_error {
 public:
  explicit DownloadError(const std::string& what, bool timedOut = false)
      : std::runtime_error(what), timedOut_(timedOut) {}
  bool TimedOut() const { return timedOut_; }

 private:
  bool timedOut_;
};

}  // namespace platform

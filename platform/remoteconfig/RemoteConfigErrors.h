#pragma once
#include <stdexcept>

namespace platform {

// A value whose text does not read as the asked type.
class FormatException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// The remote-configuration service's own failure (offline, bad answer).
class RemoteConfigException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace platform

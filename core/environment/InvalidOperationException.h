#pragma once
#include <stdexcept>
#include <string>

namespace zolt {

// A call that is not valid in the object's current state.
class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& what) : std::logic_error(what) {}
};

}  // namespace zolt

#pragma once
#include <stdexcept>
#include <string>

namespace zolt {

// A call on a path that the object does not offer.
class NotImplementedException : public std::logic_error {
 public:
  explicit NotImplementedException(const std::string& what) : std::logic_error(what) {}
};

}  // namespace zolt

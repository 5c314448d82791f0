#pragma once
#include <stdexcept>
#include <string>

namespace zolt {

// A lookup by a key that was never registered (a programming error).
class KeyNotFoundException : public std::out_of_range {
 public:
  explicit KeyNotFoundException(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace zolt

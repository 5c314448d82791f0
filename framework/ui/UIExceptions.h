#pragma once
#include <stdexcept>
#include <string>

namespace KorviCorp::UI {

// A call that is not valid in the object's current state (an empty popup stack).
class InvalidOperationException : public std::logic_error {
 public:
  explicit InvalidOperationException(const std::string& what) : std::logic_error(what) {}
};

// A bag value read as a type it does not hold.
class InvalidCastException : public std::logic_error {
 public:
  explicit InvalidCastException(const std::string& what) : std::logic_error(what) {}
};

// A name looked up that nobody registered.
class KeyNotFoundException : public std::out_of_range {
 public:
  explicit KeyNotFoundException(const std::string& what) : std::out_of_range(what) {}
};

}  // namespace KorviCorp::UI

#pragma once
#include <stdexcept>

namespace Korvi::Save {

// The data cannot be captured as a save (a child key clashing with its parent's).
class SerializationException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A save file exists but cannot be read.
class IOException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// A readable save whose root is not a string-to-object dictionary.
class InvalidCastException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

}  // namespace Korvi::Save

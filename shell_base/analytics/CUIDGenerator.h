#pragma once
#include <string>

namespace zolt {

// The installation's client id: a random GUID made on first use and kept in the
// settings store, so analytics and attribution name the same installation.
class CUIDGenerator {
 public:
  static constexpr const char* kKey = "user_cuid";

  // The stored id, made and stored first when there is none.
  static std::string GetCUID();
  // A new random id: 32 lower-case hex digits as 8-4-4-4-12, version 4 bits set.
  static std::string NewGuid();
};

}  // namespace zolt

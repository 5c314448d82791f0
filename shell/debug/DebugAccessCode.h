#pragma once
#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/ContentNode.h"
#include "engine/util/Sha256.h"

namespace zolt {

// The code that switches debug mode on. Only its SHA-256 is kept (in the app's
// settings file), so neither the tree nor a memory dump gives the code away.
class DebugAccessCode {
 public:
  static constexpr const char* kContentFile = "debug/debug.json";
  static constexpr size_t kLength = 11;

  // A typed code's shape: exactly 11 visible ASCII characters.
  static bool IsWellFormed(std::string_view code);
  // 64 hex digits of either case; nullopt otherwise.
  static std::optional<DebugAccessCode> FromDigestHex(std::string_view hex);
  // The "accessCodeSha256" field; a ContentError naming the file and field when bad.
  static DebugAccessCode Load(const engine::ContentNode& settings);

  // Whether the typed text is the code. Compares every byte of the digests.
  bool Matches(std::string_view typed) const;

 private:
  explicit DebugAccessCode(engine::Sha256Digest digest) : digest_(digest) {}
  engine::Sha256Digest digest_;
};

}  // namespace zolt

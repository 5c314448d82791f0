#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The 128-bit name of a bundle's content: the first 16 bytes of the SHA-256 of
// the bundle file's bytes, written as 32 hexadecimal digits. A bundle is used only
// when its bytes give back the hash it was asked for.
class BundleHash {
 public:
  BundleHash() = default;
  // 32 hex digits of either case, surrounding white space allowed; nullopt otherwise.
  static std::optional<BundleHash> Parse(std::string_view text);
  static BundleHash Of(std::string_view bytes);

  std::string ToString() const;  // 32 lower-case hex digits
  bool operator==(const BundleHash&) const = default;

 private:
  std::array<uint8_t, 16> bytes_{};
};

}  // namespace platform

#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace engine {

using Sha256Digest = std::array<uint8_t, 32>;

// The SHA-256 digest of data (OpenSSL's libcrypto). Throws std::runtime_error in
// the unlikely case the library cannot compute it.
Sha256Digest Sha256(std::string_view data);

// Lower-case hexadecimal of bytes.
std::string ToHex(const uint8_t* bytes, size_t count);

}  // namespace engine

/*
 * Computes digests with OpenSSL's one-shot call and turns bytes into hexadecimal text.
 */
#include "engine/util/Sha256.h"

#include <openssl/evp.h>

#include <stdexcept>

namespace engine {

Sha256Digest Sha256(std::string_view data) {
  Sha256Digest digest{};
  unsigned int length = 0;
  // Success is exactly 1, and the written length must fill the 32-byte array.
  if (EVP_Digest(data.data(), data.size(), digest.data(), &length, EVP_sha256(), nullptr) != 1 ||
      length != digest.size())
    throw std::runtime_error("SHA-256 could not be computed");
  return digest;
}

std::string ToHex(const uint8_t* bytes, size_t count) {
  static constexpr char kDigits[] = "0123456789abcdef";
  std::string out;
  out.reserve(count * 2);
  for (size_t i = 0; i < count; ++i) {
    // High half first: 0xAF gives "a", then "f".
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0xF]);
  }
  return out;
}

}  // namespace engine

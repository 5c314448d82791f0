/*
 * Reads, computes and prints the 16-byte names that bundles go by. Parsing accepts digits of
 * either case, so equal hashes compare equal however they were typed.
 */
#include "platform/download/BundleHash.h"

#include <cstring>

#include "engine/util/Sha256.h"

namespace platform {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}
bool IsSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; }
}  // namespace

std::optional<BundleHash> BundleHash::Parse(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  // Trimming comes first, so only white space around the digits is forgiven; inside them it fails
  // in HexValue.
  if (text.size() != 32) return std::nullopt;
  BundleHash h;
  for (size_t i = 0; i < 16; ++i) {
    const int hi = HexValue(text[2 * i]);
    const int lo = HexValue(text[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte: "a7" gives 10 * 16 + 7 = 167.
    h.bytes_[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return h;
}

BundleHash BundleHash::Of(std::string_view bytes) {
  const engine::Sha256Digest digest = engine::Sha256(bytes);
  BundleHash h;
  // The copy length is the target's 16 bytes, which cuts the digest short.
  std::memcpy(h.bytes_.data(), digest.data(), h.bytes_.size());
  return h;
}

std::string BundleHash::ToString() const { return engine::ToHex(bytes_.data(), bytes_.size()); }

}  // namespace platform

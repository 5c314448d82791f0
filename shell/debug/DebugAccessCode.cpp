/*
 * Checks a typed debug code by comparing its SHA-256 with the digest from the settings. Load
 * parses that digest once from hex, and Matches hashes the typed text and compares the raw bytes,
 * so the plain code is never needed here.
 */
#include "shell/debug/DebugAccessCode.h"

#include <cctype>

namespace zolt {

namespace {
int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // No hex digit has a negative value, so -1 marks any other character.
  return -1;
}
}  // namespace

bool DebugAccessCode::IsWellFormed(std::string_view code) {
  if (code.size() != kLength) return false;
  // Rejects spaces, control characters and DEL. Bytes above 127 fail too: they are negative where
  // char is signed and greater than '~' where it is not.
  for (char c : code)
    if (c <= ' ' || c > '~') return false;
  return true;
}

std::optional<DebugAccessCode> DebugAccessCode::FromDigestHex(std::string_view hex) {
  engine::Sha256Digest digest{};
  if (hex.size() != digest.size() * 2) return std::nullopt;
  for (size_t i = 0; i < digest.size(); ++i) {
    const int hi = HexValue(hex[2 * i]), lo = HexValue(hex[2 * i + 1]);
    if (hi < 0 || lo < 0) return std::nullopt;
    // Two digits make one byte, high half first: "a7" gives 10 * 16 + 7 = 167.
    digest[i] = static_cast<uint8_t>(hi * 16 + lo);
  }
  return DebugAccessCode(digest);
}

DebugAccessCode DebugAccessCode::Load(const engine::ContentNode& settings) {
  const engine::ContentNode field = settings["accessCodeSha256"];
  auto code = FromDigestHex(field.AsString());
  if (!code) field.Fail("must be the SHA-256 of the code as 64 hex digits");
  return *code;
}

bool DebugAccessCode::Matches(std::string_view typed) const {
  if (!IsWellFormed(typed)) return false;
  const engine::Sha256Digest got = engine::Sha256(typed);
  unsigned diff = 0;
  // Collects the differing bits of all bytes instead of stopping at the first mismatch; diff stays
  // 0 only when the digests are equal.
  for (size_t i = 0; i < got.size(); ++i) diff |= static_cast<unsigned>(got[i] ^ digest_[i]);
  return diff == 0;
}

}  // namespace zolt

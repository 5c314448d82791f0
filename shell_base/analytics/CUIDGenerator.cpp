#include "shell_base/analytics/CUIDGenerator.h"

#include <fmt/format.h>

#include <cstdint>
#include <random>

#include "engine/settings/SettingsStore.h"

namespace zolt {

std::string CUIDGenerator::NewGuid() {
  // The device's entropy, not the game's seeded random: two installations started
  // with the same seed must not share an id.
  std::random_device device;
  std::uniform_int_distribution<uint32_t> word;
  uint32_t w[4] = {word(device), word(device), word(device), word(device)};
  w[1] = (w[1] & 0xFFFF0FFFu) | 0x00004000u;  // version 4
  w[2] = (w[2] & 0x3FFFFFFFu) | 0x80000000u;  // RFC 4122 variant
  return fmt::format("{:08x}-{:04x}-{:04x}-{:04x}-{:04x}{:08x}", w[0], w[1] >> 16, w[1] & 0xFFFFu, w[2] >> 16,
                     w[2] & 0xFFFFu, w[3]);
}

std::string CUIDGenerator::GetCUID() {
  if (!engine::Settings::HasKey(kKey)) engine::Settings::SetString(kKey, NewGuid());
  return engine::Settings::GetString(kKey);
}

}  // namespace zolt

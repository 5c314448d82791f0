/*
 * Holds the ad counts in a map and moves them to and from a save dictionary. Loading merges: a
 * stored integer overwrites the entry of the same key, and the other entries stay as they are.
 */
#include "shell/analytics/game/AdsEventAccData.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <variant>

namespace zolt {

namespace {
constexpr int64_t kMax = std::numeric_limits<int16_t>::max();
constexpr int64_t kMin = std::numeric_limits<int16_t>::min();

// Bool is an integral type in C++, so it is excluded by name; it and non-integers give no value.
// Signed input is clamped at both ends: 40000 becomes 32767 and -40000 becomes -32768.
std::optional<int16_t> AsInt16(const Korvi::Save::Nrbf::SaveValue& value) {
  return std::visit(
      [](const auto& v) -> std::optional<int16_t> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_integral_v<V> && !std::is_same_v<V, bool>) {
          // Unsigned values are compared as uint64_t, because one above the int64_t maximum would
          // turn negative in the signed clamp and end at -32768.
          if constexpr (std::is_unsigned_v<V>) {
            return static_cast<int16_t>(std::min<uint64_t>(v, static_cast<uint64_t>(kMax)));
          } else {
            return static_cast<int16_t>(std::clamp<int64_t>(v, kMin, kMax));
          }
        } else {
          return std::nullopt;
        }
      },
      value.storage());
}
}  // namespace

Korvi::Save::SaveDict AdsEventAccData::GetSaveData() {
  Korvi::Save::SaveDict dict;
  for (const auto& [key, count] : data_) dict.Append(key, Korvi::Save::Nrbf::SaveValue(count));
  return dict;
}

void AdsEventAccData::Load(const Korvi::Save::SaveDict* saveData) {
  if (!saveData) return;
  for (const auto& [key, value] : *saveData)
    if (auto count = AsInt16(value)) data_[key] = *count;
}

int16_t AdsEventAccData::Increase(const std::string& key) {
  int16_t& count = data_[key];
  // A count that reached the 16-bit maximum stays there: the file keeps 16-bit
  // values, and a wrapped count would report a negative number of occurrences.
  if (count < kMax) ++count;
  return count;
}

// Looks up with find, since operator[] would add a zero entry that the next save would then write.
int16_t AdsEventAccData::Get(const std::string& key) const {
  auto it = data_.find(key);
  return it == data_.end() ? 0 : it->second;
}

}  // namespace zolt

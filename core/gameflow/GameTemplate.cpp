/*
 * Translates game modes to and from their names through one table, which a new mode must join to
 * be named or parsed.
 */
#include "core/gameflow/GameTemplate.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <utility>

namespace zolt {

namespace {
constexpr std::array<std::pair<GameMode, const char*>, 7> kModes{{
    {GameMode::Number, "Number"},
    {GameMode::Triple, "Triple"},
    {GameMode::Star, "Star"},
    {GameMode::Normal, "Normal"},
    {GameMode::Timer, "Timer"},
    {GameMode::Viral, "Viral"},
    {GameMode::Merge, "Merge"},
}};
}  // namespace

std::string GameModeName(GameMode mode) {
  for (const auto& [m, name] : kModes)
    if (m == mode) {
      std::string s(name);
      std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
      return s;
    }
  return "unknown";
}

// The match is exact and uses the table's spelling: "Timer" parses but "timer", which GameModeName
// returns, does not.
std::optional<GameMode> ParseGameMode(const std::string& name) {
  for (const auto& [m, n] : kModes)
    if (name == n) return m;
  return std::nullopt;
}

}  // namespace zolt

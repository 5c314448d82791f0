#pragma once
#include <cstddef>
#include <span>

namespace zolt {

// The first index whose running integer weight sum reaches r (compared as floats);
// the last index when none does. A draw on a boundary takes the earlier entry.
template <typename Entry, typename WeightOf>
size_t WeightedWalk(std::span<const Entry> entries, float r, WeightOf weightOf) {
  int running = 0;
  for (size_t i = 0; i < entries.size(); ++i) {
    running += weightOf(i, entries[i]);
    if (r <= static_cast<float>(running)) return i;
  }
  return entries.empty() ? 0 : entries.size() - 1;
}

}  // namespace zolt

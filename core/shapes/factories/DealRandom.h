#pragma once
#include <functional>

namespace zolt {

// The integer draws of the dealing rules: the engine generator's Range(int, int),
// upper bound excluded. Tests script the draws.
class DealRandom {
 public:
  using Source = std::function<int(int minInclusive, int maxExclusive)>;
  static int Range(int minInclusive, int maxExclusive);
  // An empty source goes back to the engine generator.
  static void SetSource(Source source);
};

}  // namespace zolt

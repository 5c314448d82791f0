#pragma once
#include <functional>

namespace zolt {

// The draws of the shape tables and dealing rules: the engine generator's
// Range(float, float) with both ends included, and Range(int, int) with the upper
// bound excluded. Tests script either.
class ShapeRandom {
 public:
  using Source = std::function<float(float minInclusive, float maxInclusive)>;
  using IntSource = std::function<int(int minInclusive, int maxExclusive)>;
  static float Range(float minInclusive, float maxInclusive);
  static int Range(int minInclusive, int maxExclusive);
  // An empty source goes back to the engine generator.
  static void SetSource(Source source);
  static void SetIntSource(IntSource source);
};

}  // namespace zolt

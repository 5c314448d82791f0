#pragma once
#include <functional>

namespace zolt {

// The float draw of the weighted shape tables: the engine generator's
// Range(float, float), both ends included. Tests script the draws.
class ShapeRandom {
 public:
  using Source = std::function<float(float minInclusive, float maxInclusive)>;
  static float Range(float minInclusive, float maxInclusive);
  // An empty source goes back to the engine generator.
  static void SetSource(Source source);
};

}  // namespace zolt

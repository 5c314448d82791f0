#pragma once
#include <cstdint>
#include <random>

namespace engine {

// Seedable generator. Range(int, int) excludes its upper bound; Range(float, float)
// includes both ends. The mapping from raw bits is our own, so a seed gives the
// same sequence with every standard library.
class Random {
 public:
  explicit Random(uint32_t seed = 5489u) : gen_(seed) {}
  void Seed(uint32_t seed) { gen_.seed(seed); }

  int Range(int minInclusive, int maxExclusive);
  float Range(float minInclusive, float maxInclusive);
  float Value() { return Range(0.0f, 1.0f); }
  uint32_t NextU32() { return static_cast<uint32_t>(gen_()); }

  // The engine's generator, the one the game uses; seeded at boot with --seed.
  static Random& Global();

 private:
  std::mt19937 gen_;
};

}  // namespace engine

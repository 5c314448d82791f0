#include "engine/core/Random.h"

namespace engine {

int Random::Range(int minInclusive, int maxExclusive) {
  if (maxExclusive <= minInclusive) return minInclusive;
  uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
  // Rejection sampling keeps the draw unbiased.
  uint64_t limit = (uint64_t{1} << 32) - ((uint64_t{1} << 32) % span);
  uint64_t v;
  do {
    v = NextU32();
  } while (v >= limit);
  return static_cast<int>(static_cast<int64_t>(minInclusive) + static_cast<int64_t>(v % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
  // 24 random bits over [0, 2^24 - 1] so that both ends can come out.
  float t = static_cast<float>(NextU32() >> 8) / static_cast<float>((1u << 24) - 1u);
  return minInclusive + (maxInclusive - minInclusive) * t;
}

Random& Random::Global() {
  static Random instance;
  return instance;
}

}  // namespace engine

#pragma once

namespace zolt {

// The best-score thresholds of the dealing rules are single-precision products
// (0.8 x 5000 is 4000.0f), compared as floats with the scores.
inline float BestScoreThreshold(float factor, int best, int extra = 0) {
  const float product = factor * static_cast<float>(best);
  return product + static_cast<float>(extra);
}

// The score went from below the threshold at the previous deal to at least it now.
inline bool PassedSince(int previous, int current, float threshold) {
  return static_cast<float>(previous) < threshold && threshold <= static_cast<float>(current);
}

}  // namespace zolt

#pragma once
#include <span>
#include <utility>

#include "engine/core/Random.h"

namespace Korvi {

struct ArrayExtension {
  // swapCount random transpositions (two independent positions each, possibly the
  // same one): cheap mixing, not a uniform permutation.
  template <typename T>
  static void Shuffle(std::span<T> array, int swapCount) {
    const int n = static_cast<int>(array.size());
    if (n == 0) return;
    for (int i = 0; i < swapCount; ++i) {
      int a = engine::Random::Global().Range(0, n);
      int b = engine::Random::Global().Range(0, n);
      std::swap(array[a], array[b]);
    }
  }
};

}  // namespace Korvi

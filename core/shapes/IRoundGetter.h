#pragma once
#include "engine/reactive/ReadOnlyReactiveProperty.h"

namespace zolt {

// The number of deals made in the current game; the tray keeps it.
class IRoundGetter {
 public:
  virtual ~IRoundGetter() = default;
  virtual engine::ReadOnlyReactiveProperty<int> RoundOfSet() const = 0;
};

}  // namespace zolt

#pragma once
#include "core/shapes/IRoundGetter.h"
#include "engine/reactive/ReactiveProperty.h"

namespace zolt {

// The deals made in the current game.
class RoundCounter : public IRoundGetter {
 public:
  engine::ReactiveProperty<int> LoadedRound{0};
  engine::ReadOnlyReactiveProperty<int> RoundOfSet() const override { return LoadedRound.AsReadOnly(); }
};

}  // namespace zolt

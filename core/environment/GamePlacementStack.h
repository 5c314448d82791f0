#pragma once
#include <vector>

#include "engine/reactive/ReactiveProperty.h"

namespace zolt {

// Where the app is, as a stack: overlays push over a place and pop back to it.
class GamePlacementStack {
 public:
  enum class Placement { HOME = 0, INGAME = 1, RESULT = 2, PAUSE = 3, OVER_INTERRUPT = 4, LOADING = 5 };

  // The top; InvalidOperationException while the stack is empty.
  static Placement Current();
  static void Push(Placement p);
  // Popping the last entry empties the stack and then fails reading the new top.
  static void Pop();
  // Removes the entry at index (0 = bottom) only when it holds p, wherever it lies:
  // an overlay that closes after something was pushed over it takes out its own
  // entry, not the newer top. False when the entry is not there.
  static bool Remove(size_t index, Placement p);
  // The top, HOME before anything is pushed; tells only changes.
  static engine::ReadOnlyReactiveProperty<Placement> CurrentReactive();
  static size_t Depth();
  // Back to the state of a new process (tests).
  static void Clear();
};

}  // namespace zolt

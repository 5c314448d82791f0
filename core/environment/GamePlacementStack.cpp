/*
 * Keeps one process-wide stack of placements and mirrors its top into a reactive property, so
 * callers can ask for the top or subscribe to it. Changes edit the vector first and then publish
 * the top read back through Current. Clear publishes HOME directly, because an empty stack has no
 * top to read.
 */
#include "core/environment/GamePlacementStack.h"

#include "core/environment/InvalidOperationException.h"

namespace zolt {

namespace {
struct State {
  std::vector<GamePlacementStack::Placement> _stack;
  engine::ReactiveProperty<GamePlacementStack::Placement> current{GamePlacementStack::Placement::HOME};
};
// The state is built on first use, so calls made during static initialization find it ready.
State& S() {
  static State s;
  return s;
}
}  // namespace

GamePlacementStack::Placement GamePlacementStack::Current() {
  if (S()._stack.empty()) throw InvalidOperationException("GamePlacementStack :: Stack empty.");
  return S()._stack.back();
}

void GamePlacementStack::Push(Placement p) {
  S()._stack.push_back(p);
  S().current.SetValue(Current());
}

void GamePlacementStack::Pop() {
  if (S()._stack.empty()) throw InvalidOperationException("GamePlacementStack :: Stack empty.");
  S()._stack.pop_back();
  S().current.SetValue(Current());
}

bool GamePlacementStack::Remove(size_t index, Placement p) {
  auto& stack = S()._stack;
  // With HOME, PAUSE, LOADING stacked, Remove(1, PAUSE) leaves HOME, LOADING and the top stays
  // LOADING; Remove(1, LOADING) changes nothing.
  if (index >= stack.size() || stack[index] != p) return false;
  stack.erase(stack.begin() + static_cast<std::ptrdiff_t>(index));
  if (stack.empty()) throw InvalidOperationException("GamePlacementStack :: Stack empty.");
  S().current.SetValue(Current());
  return true;
}

engine::ReadOnlyReactiveProperty<GamePlacementStack::Placement> GamePlacementStack::CurrentReactive() {
  return S().current.AsReadOnly();
}

size_t GamePlacementStack::Depth() { return S()._stack.size(); }

void GamePlacementStack::Clear() {
  S()._stack.clear();
  S().current.SetValue(Placement::HOME);
}

}  // namespace zolt

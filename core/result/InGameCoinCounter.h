#pragma once

namespace zolt {

// The coin counter of the game screen, as the result screens use it: they count it
// to the balance that now holds the game's coins. A higher layer builds it.
class IInGameCoinCounter {
 public:
  virtual ~IInGameCoinCounter() = default;
  virtual void Sync() = 0;
};

}  // namespace zolt
